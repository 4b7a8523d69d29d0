// The strength step's rows of the calculation sheet: γp, W/B and f'cp, the verdict or the W/B
// it demands.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the strength section from the step's trace, in either method.
void writeStrength(SectionWriter& w);

} // namespace vorla
