// The carbonation step's rows of the calculation sheet: ylim, yd, αd and αk with their formulas.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the carbonation section from the step's trace.
void writeCarbonation(SectionWriter& w);

} // namespace vorla
