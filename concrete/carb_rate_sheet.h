// The carbonation rate step's rows of the calculation sheet: αp, the verdict and the predicted
// service life, or the W/C it demands.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the carbonation rate section from the step's trace, in either method.
void writeCarbRate(SectionWriter& w);

} // namespace vorla
