#include "platform/screen/units.h"

#include "platform/rounding.h"
#include "platform/screen/window_system_facts.h"

namespace qsc {

namespace {
std::optional<ScreenScale> PrimaryScreenScale() {
    const WindowSystemFacts* facts = InstalledWindowSystemFacts();
    return facts != nullptr ? facts->PrimaryScreenScale() : std::nullopt;
}
}  // namespace

Dpi ScreenDpi() {
    const std::optional<ScreenScale> scale = PrimaryScreenScale();
    return scale ? scale->logical : Dpi{};
}

double DevicePixelRatio() {
    const std::optional<ScreenScale> scale = PrimaryScreenScale();
    return scale ? scale->devicePixelRatio : 1.0;
}

Dpi DeviceDpi() {
    const Dpi logical = ScreenDpi();
    const double ratio = DevicePixelRatio();
    return Dpi{logical.x * ratio, logical.y * ratio};
}

float TwipsPerPixel(double dpi) { return static_cast<float>(kTwipsPerInch / dpi); }

int32_t PixelsToHimetric(int32_t pixels, double dpi) {
    return RoundHalfEven(static_cast<double>(pixels) * kHimetricPerInch / dpi);
}

float HimetricToTwips(double himetric) {
    return static_cast<float>(himetric * kTwipsPerInch / kHimetricPerInch);
}

int32_t TwipsToPixels(double twips, double dpi) { return RoundHalfEven(twips * dpi / kTwipsPerInch); }

float PixelsToTwips(double pixels, double dpi) { return static_cast<float>(pixels * kTwipsPerInch / dpi); }

}  // namespace qsc
