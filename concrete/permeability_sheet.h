// The permeability step's rows of the calculation sheet: Kp, γp, Kk and the verdict.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the permeability section from the step's trace.
void writePermeability(SectionWriter& w);

} // namespace vorla
