#pragma once
// The smallest size of the control: 300 twips each way (20 pixels at 96 DPI).
#include <cstdint>

namespace qsc {

class SkinButton;

constexpr double kMinimumSizeTwips = 300.0;

// 300 twips in whole pixels at the given DPI.
int32_t MinimumSizePixels(double dpi);

// The first step of the layout: a width or height under 300 twips grows
// back to 300 twips (the control is then laid out again at that size).
void KeepMinimumSize(SkinButton& button);

}  // namespace qsc
