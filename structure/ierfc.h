// The inverse complementary error function: the x for which erfc(x) = y, 0 < y < 2.
#pragma once

namespace vorla {

// A closed-form first estimate and one built-in correction step; no iteration, no state.
// Outside 0 < y < 2 the logarithm has no real value and the result is NaN (or an infinity at
// the ends): the caller decides how to show it.
double ierfc(double y);

} // namespace vorla
