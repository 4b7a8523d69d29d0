// The freeze–thaw step's rows of the calculation sheet: Emin from its table, Ed and Ek.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the freeze–thaw section from the step's trace.
void writeFreezeThaw(SectionWriter& w);

} // namespace vorla
