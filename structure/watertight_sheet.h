// The watertightness step's rows of the calculation sheet: Qmax, A, h, L, Kd and Kk.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the watertightness section from the step's trace.
void writeWatertight(SectionWriter& w);

} // namespace vorla
