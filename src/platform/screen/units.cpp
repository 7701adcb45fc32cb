#include "platform/screen/units.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/rounding.h"

namespace qsc {

namespace {
const QScreen* PrimaryQScreen() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}
}  // namespace

Dpi ScreenDpi() {
    const QScreen* screen = PrimaryQScreen();
    if (screen == nullptr) return Dpi{};
    return Dpi{screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

double DevicePixelRatio() {
    const QScreen* screen = PrimaryQScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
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
