// The common items' rows of the calculation sheet: t, c, ck with the check c > ck, γi and γc.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the common items' section from the step's trace.
void writeCommonItems(SectionWriter& w);

} // namespace vorla
