#include "capture/capture_windows.h"

#include "platform/event_pump.h"
#include "platform/rounding.h"
#include "platform/screen/screen_windows.h"

namespace qsc {

namespace {

constexpr int kPaletteEntries = 256;

}  // namespace

Picture GrabWindowArea(WindowPixelSource& window, int16_t clientOnly, int32_t left, int32_t top, int32_t width,
                       int32_t height) {
    // The palette is taken only from a palette device with exactly 256 entries;
    // then the pixels are indices into it.
    const bool palettePath = window.IsPaletteDevice() && window.PaletteSize() == kPaletteEntries;
    Palette palette;
    if (palettePath) palette = window.SystemPalette();
    Bitmap bitmap = window.CopyArea(clientOnly != 0, left, top, width, height, palettePath);
    return WrapBitmapAsPicture(std::move(bitmap), std::move(palette), window.DpiX(), window.DpiY());
}

Picture WrapBitmapAsPicture(Bitmap bitmap, Palette palette, double dpiX, double dpiY) {
    return Picture::Own(std::move(bitmap), std::move(palette), dpiX, dpiY);
}

DesktopSize DesktopGrabSize(const ScreenMeasures& screen) {
    const int32_t widthTwips = RoundHalfEven(screen.widthTwips);
    const int32_t heightTwips = RoundHalfEven(screen.heightTwips);
    const int32_t twipsPerPixelX = RoundHalfEven(screen.twipsPerPixelX);
    const int32_t twipsPerPixelY = RoundHalfEven(screen.twipsPerPixelY);
    // A screen object never reports less than a twip per pixel; a zero would
    // end the program, so it leaves the size at 0 instead.
    return DesktopSize{twipsPerPixelX != 0 ? widthTwips / twipsPerPixelX : 0,
                       twipsPerPixelY != 0 ? heightTwips / twipsPerPixelY : 0};
}

Picture GrabDesktopFrom(WindowPixelSource& desktop, const ScreenMeasures& screen) {
    const DesktopSize size = DesktopGrabSize(screen);
    return GrabWindowArea(desktop, 0, 0, 0, size.width, size.height);
}

Picture GrabDesktop() {
    const WindowId desktop = GetDesktopWindow();
    const std::unique_ptr<WindowPixelSource> pixels = OpenWindowPixels(desktop);
    return GrabDesktopFrom(*pixels, MeasuresOf(ReadPrimaryScreen()));
}

Picture GrabForegroundWindow() {
    const WindowId window = GetForegroundWindow();
    ProcessPendingEvents();
    const ScreenRect rect = GetWindowRect(window);
    const std::unique_ptr<WindowPixelSource> pixels = OpenWindowPixels(window);
    return GrabWindowArea(*pixels, 0, 0, 0, rect.right - rect.left, rect.bottom - rect.top);
}

}  // namespace qsc
