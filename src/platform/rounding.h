#pragma once
// The one rounding rule of the program: to the nearest integer, exact halves
// to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Every conversion of a
// floating value to an integer goes through here.
#include <cstdint>

namespace qsc {

int32_t RoundHalfEven(double value);

}  // namespace qsc
