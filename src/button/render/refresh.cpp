// PaintButtonFace, the paint of one ButtonLook, and SkinButton::Refresh, the
// control's whole paint in its fixed order.
#include "button/render/button_look.h"
#include "button/render/caption.h"
#include "button/render/icon.h"
#include "button/render/shaded_styles.h"
#include "button/render/simple_styles.h"
#include "button/render/skin_button_look.h"
#include "button/render/style10.h"
#include "button/render/style5.h"
#include "button/render/theme_style.h"
#include "button/skin_button.h"
#include "button/trapped.h"
#include "platform/raster/text.h"
#include "platform/system_colors.h"
#include "platform/window_region.h"

namespace qsc {

Color FaceColor(const ButtonLook& look) {
    return look.useCustomColors ? look.backColor : GetSysColor(COLOR_BTNFACE);
}

Color AccentColor(const ButtonLook& look) {
    return look.useCustomColors ? look.highlightColor : GetSysColor(COLOR_BTNFACE);
}

int32_t MarginForStyle(int32_t style) {
    switch (style) {
        case 7:
        case 8: return 4;
        case 9: return 6;
        case 10: return 7;
        default: return 3;  // 0-6 and any other value
    }
}

namespace {

// The face of the look's style; style 6 may fall back (outcome.style).
void PaintStyleFace(Surface& s, const ButtonLook& look, FaceOutcome& outcome) {
    switch (look.style) {
        case 0: PaintStyle0(s, look); break;
        case 1: PaintStyle1(s, look); break;
        case 2: PaintStyle2(s, look); break;
        case 3: PaintStyle3(s, look); break;
        case 4: PaintStyle4(s, look); break;
        case 5:
            if (look.useCustomColors) {
                PaintStyle5Custom(s, look);
            } else {
                PaintStyle5(s, look);
            }
            break;
        case 6: PaintStyle6(s, look, outcome); break;
        case 7: PaintStyle7(s, look); break;
        case 8: PaintStyle8(s, look); break;
        case 9: PaintStyle9(s, look); break;
        case 10: PaintStyle10(s, look); break;
        default: break;  // no face; icon and caption are still drawn
    }
}

// The icon, when the look holds a picture with a handle, placed by the
// margin of the style the face ended in.
void PlaceIcon(Surface& s, const ButtonLook& look, int32_t style) {
    if (!look.icon || look.icon->Handle() == 0) return;
    IconPaint paint;
    paint.icon = *look.icon;
    paint.iconAlign = look.iconAlign;
    paint.size = look.iconSize;
    paint.margin = MarginForStyle(style);
    paint.paintState = look.paintState;
    paint.style = style;
    paint.enabled = look.enabled;
    paint.useMaskColor = look.useMaskColor;
    paint.maskColor = look.maskColor;
    PaintIcon(s, paint);
}

}  // namespace

// The caption in its rectangle, flags and colour; the surface's text colour
// is put back afterwards.
void PaintCaption(Surface& s, const ButtonLook& look) {
    const Color kept = s.ForeColor();
    s.SetForeColor(CaptionColour(look.useCustomColors, look.paintState, look.fontColor, look.fontHighlightColor));
    DrawText(s, look.font, look.caption, look.captionRect, look.captionFormat);
    s.SetForeColor(kept);
}

FaceOutcome PaintFaceAndIcon(Surface& surface, const ButtonLook& look) {
    FaceOutcome outcome;
    outcome.style = look.style;
    PaintStyleFace(surface, look, outcome);
    PlaceIcon(surface, look, outcome.style);
    return outcome;
}

FaceOutcome PaintButtonFace(Surface& surface, const ButtonLook& look) {
    const FaceOutcome outcome = PaintFaceAndIcon(surface, look);
    PaintCaption(surface, look);
    return outcome;
}

void SkinButton::Refresh() {
    // A failing paint abandons the rest of that paint.
    RunTrapped([&] {
        // 1. Clear; the margin of a paint that stops early is 3.
        surface_.Cls();
        screenFace_ = QImage();  // made anew by the next paint event at 1.5x or 2x
        state_.Margin = 3;
        // 2. A control that is not shown is only cleared.
        if (state_.IsShown) {
            // 3-5. This paint's state; a later step wins.
            if (props_.Style != 5 && !ambient_.UserMode) state_.PaintState = paint_state::Hot;
            if (props_.ButtonType == 1 && props_.Value) state_.PaintState = paint_state::Pressed;
            if (!props_.Enabled) {
                state_.PaintState = paint_state::Disabled;
                surface_.SetBackColor(GetSysColor(COLOR_BTNFACE));
            }
            // 6-8. The face, then the icon and the caption over it. Style 6
            // with no theme to draw from falls back to NonThemeStyle, and with
            // RoundedBordersByTheme its theme's outline becomes the shape.
            const FaceOutcome outcome = PaintButtonFace(surface_, LookOf(*this));
            if (outcome.shape) SetWindowRgn(this, *outcome.shape ? &**outcome.shape : nullptr);
            props_.Style = outcome.style;
            state_.Margin = MarginForStyle(props_.Style);
            emit Painted(state_.PaintState);
        }
    });
    update();
}

}  // namespace qsc
