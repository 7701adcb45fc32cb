/*
 * Turns a request for an area of a window into pixels read from the root window. The area, counted
 * from the window's corner, becomes a screen rectangle (wanted) and the part of it inside both the
 * window and the root (visible). When the two are equal a grab without a copy is tried first;
 * otherwise a new bitmap receives the visible part, with black around it. PrepareArea may start
 * that grab early, and the next CopyArea takes it up if it asks for the same area. The pointer is
 * drawn last, over whichever bitmap came out.
 */
#include "capture/x11/x11_window_source.h"

#include <algorithm>
#include <utility>

#include "capture/x11/cursor_over_bitmap.h"
#include "capture/x11/x11_colormap.h"
#include "platform/screen/screen_measures.h"
#include "platform/screen/x11_windows.h"

namespace qsc {

namespace {

// The top byte is set, as ReadRootPixels sets it in a 32-bit target, so filled and read pixels
// have the same form.
constexpr uint32_t kBlack = 0xFF000000u;

// Black: the colour, or on 8 bits the colormap's black pixel (index 0 when
// there is no display to ask).
void FillBlack(Bitmap& bitmap, const X11Display* display) {
    if (bitmap.bitsPerPixel == 8) {
        const auto black = static_cast<uint8_t>(display != nullptr ? display->Screen().black_pixel : 0);
        std::fill(bitmap.bits.begin(), bitmap.bits.end(), black);
        return;
    }
    auto* pixels = reinterpret_cast<uint32_t*>(bitmap.bits.data());
    std::fill(pixels, pixels + bitmap.bits.size() / 4, kBlack);
}

}  // namespace

// The DPI is read once, here: a later change of the screen's measures does not reach DpiX and DpiY
// of this source.
X11WindowSource::X11WindowSource(std::shared_ptr<X11Display> display, xcb_window_t window)
    : display_(std::move(display)), window_(window), dpi_(ReadPrimaryScreen().dpi) {}

bool X11WindowSource::Placement(bool clientOnly, Rect& bounds, int32_t& originX, int32_t& originY) const {
    if (window_ == display_->Root()) {
        // The desktop: the whole root, counted from the primary screen's corner.
        const PrimaryScreen primary = ReadPrimaryScreen();
        bounds = RootRect(*display_);
        // With the primary screen at x = 1920, a left of -1920 gives screen x 0, so screens left
        // of the primary one are reached with negative positions.
        originX = primary.left;
        originY = primary.top;
        return true;
    }
    const std::optional<Rect> rect = WindowRect(*display_, window_, clientOnly);
    if (!rect) return false;
    bounds = *rect;
    originX = rect->left;
    originY = rect->top;
    return true;
}

bool X11WindowSource::WantsIndices(bool paletteIndices) const {
    // IsPaletteDevice must stand before the depth test: it is false without a display, which keeps
    // the null pointer from being used.
    return paletteIndices && IsPaletteDevice() && display_->BitsPerPixel(display_->Screen().root_depth) == 8;
}

std::optional<X11WindowSource::ScreenArea> X11WindowSource::Locate(bool clientOnly, int32_t left, int32_t top,
                                                                  int32_t width, int32_t height) const {
    Rect bounds;
    int32_t originX = 0;
    int32_t originY = 0;
    // The null test has to come before Placement, which uses display_ unchecked.
    if (width <= 0 || height <= 0 || display_ == nullptr || !Placement(clientOnly, bounds, originX, originY))
        return std::nullopt;
    const Rect wanted{originX + left, originY + top, originX + left + width, originY + top + height};
    // For a window spanning x 100 to 500, left = -10 and width = 50 give wanted 90 to 140 and
    // visible 100 to 140.
    return ScreenArea{wanted, Intersect(Intersect(wanted, bounds), RootRect(*display_))};
}

void X11WindowSource::PrepareArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                                  bool paletteIndices) {
    // Dropped even when no new grab starts, so that a later CopyArea cannot be given pixels from
    // an older request.
    prepared_.reset();
    const std::optional<ScreenArea> area = Locate(clientOnly, left, top, width, height);
    // A grab needs a rectangle that lies wholly on the screen and has no room for black edges;
    // CopyArea reads such areas by itself.
    if (!area || area->visible != area->wanted) return;
    if (RootGrab grab =
            StartRootGrab(*display_, area->wanted.left, area->wanted.top, width, height, WantsIndices(paletteIndices)))
        prepared_ = PreparedArea{{clientOnly, left, top, width, height, paletteIndices}, std::move(grab)};
}

void X11WindowSource::DrawPointer(CursorImage pointer) { pointer_ = std::move(pointer); }

Bitmap X11WindowSource::CopyArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                                 bool paletteIndices) {
    Bitmap bitmap = CopyScreenArea(clientOnly, left, top, width, height, paletteIndices);
    if (!pointer_ || bitmap.bits.empty()) return bitmap;
    if (const std::optional<ScreenArea> area = Locate(clientOnly, left, top, width, height)) {
        DrawCursorOver(bitmap, area->wanted.left, area->wanted.top, *pointer_,
                       bitmap.bitsPerPixel == 8 ? SystemPalette() : Palette());
    }
    return bitmap;
}

Bitmap X11WindowSource::CopyScreenArea(bool clientOnly, int32_t left, int32_t top, int32_t width, int32_t height,
                                       bool paletteIndices) {
    // The grab PrepareArea started, when this is the area it was for.
    std::optional<PreparedArea> prepared = std::exchange(prepared_, std::nullopt);
    // prepared_ is already empty here, so a grab serves one copy at most; another request or a
    // failed grab goes on to a fresh read.
    if (prepared && prepared->request == AreaRequest{clientOnly, left, top, width, height, paletteIndices}) {
        if (std::optional<Bitmap> grabbed = FinishRootGrab(std::move(prepared->grab))) return std::move(*grabbed);
    }
    prepared.reset();

    const bool indices = WantsIndices(paletteIndices);
    // An empty area is no failure: it gives a bitmap of the right depth without pixels, even when
    // there is no server, so this comes before Lost.
    if (width <= 0 || height <= 0) return Bitmap::Allocate(width, height, indices ? 8 : 32);
    // No pixels at all when there are none to read: no server (or one that
    // went away), or a window that is gone.
    if (Lost()) return Bitmap{};
    const std::optional<ScreenArea> area = Locate(clientOnly, left, top, width, height);
    if (!area) return Bitmap{};
    const Rect& wanted = area->wanted;
    const Rect& visible = area->visible;
    if (visible == wanted) {
        // All of it is on the screen: let the bitmap keep the server's pixels.
        if (std::optional<Bitmap> grabbed = GrabRootBitmap(*display_, wanted.left, wanted.top, width, height, indices)) {
            return std::move(*grabbed);
        }
    }
    Bitmap bitmap = Bitmap::Allocate(width, height, indices ? 8 : 32);
    // The fill is needed only where the read below leaves pixels untouched, at parts outside the
    // window or the screen.
    if (visible.Width() < bitmap.width || visible.Height() < bitmap.height) FillBlack(bitmap, display_.get());
    // Black where the server sent nothing would pass for a picture.
    if (visible.Width() > 0 && visible.Height() > 0 &&
        !ReadRootPixels(*display_, visible.left, visible.top, visible.Width(), visible.Height(), bitmap,
                        visible.left - wanted.left, visible.top - wanted.top))
        return Bitmap{};
    return bitmap;
}

bool X11WindowSource::Lost() const {
    return display_ == nullptr || xcb_connection_has_error(display_->Connection()) != 0;
}

bool X11WindowSource::IsPaletteDevice() const {
    if (display_ == nullptr || display_->RootVisual() == nullptr) return false;
    const uint8_t visualClass = display_->RootVisual()->_class;
    // The two indexed classes whose colormap entries can change; StaticColor and StaticGray do not
    // count.
    return visualClass == XCB_VISUAL_CLASS_PSEUDO_COLOR || visualClass == XCB_VISUAL_CLASS_GRAY_SCALE;
}

int X11WindowSource::PaletteSize() const {
    // True-colour visuals have a colormap_entries too, for their separate channels, hence the 0
    // for them.
    return IsPaletteDevice() ? display_->RootVisual()->colormap_entries : 0;
}

Palette X11WindowSource::SystemPalette() const {
    if (!IsPaletteDevice()) return {};
    return ColormapEntries(*display_, display_->Screen().default_colormap, static_cast<uint32_t>(PaletteSize()));
}

double X11WindowSource::DpiX() const { return dpi_.x; }
double X11WindowSource::DpiY() const { return dpi_.y; }

}  // namespace qsc
