// SkinButton's layout routine, run on every resize and by the setters that
// change the layout. Unlike every other routine of the control it does not
// stop at a failing step: it skips that step and goes on. Also the sizes the
// control offers Qt's layouts.
#include <QFontMetrics>

#include <algorithm>

#include "button/render/button_minimum_size.h"
#include "button/render/skin_button_look.h"
#include "button/skin_button.h"
#include "button/skin_button_accessible.h"
#include "button/trapped.h"
#include "platform/rounding.h"

namespace qsc {

void SkinButton::Layout() {
    RunTrapped([&] { KeepMinimumSize(*this); });
    int32_t width = 0;
    int32_t height = 0;
    RunTrapped([&] {
        height = RoundHalfEven(ScaleHeight());
        width = RoundHalfEven(ScaleWidth());
    });
    RunTrapped([&] { state_.ControlRect = Rect{0, 0, width, height}; });
    RunTrapped([&] { LayoutCaption(*this); });
    RunTrapped([&] { ApplyShapeRegion(*this); });
    RunTrapped([&] { Refresh(); });
}

void SkinButton::ResizeControl(int width, int height) {
    const bool eventPending = !isVisible();
    resize(width, height);
    // A hidden widget gets its resize event only when first shown; the
    // control lays itself out at once all the same.
    if (eventPending) HandleResize();
}

namespace {

// Room around the caption in a layout's preferred size, in pixels.
constexpr int kCaptionPaddingX = 12;
constexpr int kCaptionPaddingY = 8;
constexpr int kIconGap = 4;

}  // namespace

QSize SkinButton::minimumSizeHint() const {
    const int width = MinimumSizePixels(logicalDpiX());
    const int height = MinimumSizePixels(logicalDpiY());
    return QSize(width, height);
}

QSize SkinButton::sizeHint() const {
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(SpokenCaption(props_.Caption)) + 2 * kCaptionPaddingX;
    int height = metrics.height() + 2 * kCaptionPaddingY;
    if (props_.Icon && props_.IconSize > 0) {
        width += props_.IconSize + kIconGap;
        height = std::max(height, props_.IconSize + 2 * kCaptionPaddingY);
    }
    return QSize(width, height).expandedTo(minimumSizeHint());
}

void SkinButton::showEvent(QShowEvent*) {
    state_.IsShown = true;
    RunTrapped([&] { Layout(); });
}

void SkinButton::hideEvent(QHideEvent*) {
    state_.IsShown = false;
    // The container's tooltip text is given back (it is empty while the
    // control's own tooltip is up).
    SetContainerToolTipText(props_.ToolTipText);
    // Hidden under the pointer, the control is left as if the pointer had gone.
    PointerLeft();
}

void SkinButton::HandleResize() {
    surface_.Resize(this->width(), this->height());
    RunTrapped([&] { Layout(); });
}

}  // namespace qsc
