// The chloride diffusion step's rows of the calculation sheet: Dp, the verdict and the predicted
// service life, or the W/C it demands.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the chloride diffusion section from the step's trace, in either method.
void writeDiffusion(SectionWriter& w);

} // namespace vorla
