#include "platform/rounding.h"

#include <cfenv>
#include <cmath>

namespace qsc {

int32_t RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode; the default mode rounds
    // halves to even, and we make sure of it rather than assume it.
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST) std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    if (saved != FE_TONEAREST) std::fesetround(saved);
    return static_cast<int32_t>(rounded);
}

}  // namespace qsc
