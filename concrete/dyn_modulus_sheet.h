// The relative dynamic modulus step's rows of the calculation sheet: Ep and the verdict, or the
// W/C it demands, for each way of predicting Ep.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the relative dynamic modulus section from the step's trace.
void writeDynModulus(SectionWriter& w);

} // namespace vorla
