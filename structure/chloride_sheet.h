// The chloride step's rows of the calculation sheet: Co from its table, Cd, the inverse error
// function, Dd and Dk.
#pragma once

namespace vorla {

class SectionWriter;

// Fills the rows of the chloride ingress section from the step's trace.
void writeChloride(SectionWriter& w);

} // namespace vorla
