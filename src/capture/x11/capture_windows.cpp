/*
 * Every grab here ends in GrabWindowArea, which settles the pixel format, copies once and moves
 * the bitmap and palette into a Picture. The grabs differ only in the window they open and the
 * rectangle they ask for, measured from that window's own top-left corner. A copy that came back
 * without pixels is wrapped like any other, so the caller has to test the Picture.
 */
#include "capture/x11/capture_windows.h"

#include "capture/x11/window_pixels.h"
#include "platform/screen/screen_windows.h"

namespace qsc {

namespace {

constexpr int kPaletteEntries = 256;

}  // namespace

Picture GrabWindowArea(WindowPixelSource& window, bool clientOnly, int32_t left, int32_t top, int32_t width,
                       int32_t height) {
    // The palette is taken only from a palette device with exactly 256 entries;
    // then the pixels are indices into it.
    const bool palettePath = window.IsPaletteDevice() && window.PaletteSize() == kPaletteEntries;
    Palette palette;
    if (palettePath) palette = window.SystemPalette();
    Bitmap bitmap = window.CopyArea(clientOnly, left, top, width, height, palettePath);
    return WrapBitmapAsPicture(std::move(bitmap), std::move(palette), window.DpiX(), window.DpiY());
}

Picture WrapBitmapAsPicture(Bitmap bitmap, Palette palette, double dpiX, double dpiY) {
    return Picture::Own(std::move(bitmap), std::move(palette), dpiX, dpiY);
}

Picture GrabDesktopFrom(WindowPixelSource& desktop, const PrimaryScreen& screen) {
    return GrabWindowArea(desktop, false, 0, 0, screen.width, screen.height);
}

Picture GrabDesktop() {
    const WindowId desktop = GetDesktopWindow();
    const std::unique_ptr<WindowPixelSource> pixels = OpenWindowPixels(desktop);
    return GrabDesktopFrom(*pixels, ReadPrimaryScreen());
}

Picture GrabWholeDesktop() {
    const WindowId desktop = GetDesktopWindow();
    const Rect whole = GetWindowRect(desktop);
    const std::unique_ptr<WindowPixelSource> pixels = OpenWindowPixels(desktop);
    return GrabWindowArea(*pixels, false, 0, 0, whole.Width(), whole.Height());
}

Picture GrabForegroundWindow(const std::function<void()>& afterChoice) {
    const WindowId window = GetForegroundWindow();
    if (afterChoice) afterChoice();
    // Measured only now, because the window may move or change size while the callback runs.
    const Rect whole = GetWindowRect(window);
    // Only the part on the screen: what lies beyond its edges was never shown.
    const Rect shown = Intersect(whole, GetWindowRect(GetDesktopWindow()));
    const std::unique_ptr<WindowPixelSource> pixels = OpenWindowPixels(window);
    // Screen positions become positions within the window. Example: a window 200 wide at x = -30,
    // on a desktop starting at 0, shows 170 columns, and the copy starts at its column 30.
    return GrabWindowArea(*pixels, false, shown.left - whole.left, shown.top - whole.top, shown.Width(), shown.Height());
}

}  // namespace qsc
