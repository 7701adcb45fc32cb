#include "button/render/refresh.h"

#include "button/render/caption.h"
#include "button/render/icon.h"
#include "button/render/shaded_styles.h"
#include "button/render/simple_styles.h"
#include "button/render/style10.h"
#include "button/render/style5.h"
#include "button/render/theme_style.h"
#include "button/skin_button.h"
#include "button/trapped.h"
#include "platform/system_colors.h"

namespace qsc {

Color FaceColor(const SkinButton& button) {
    return button.Props().UseCustomColors ? button.Props().BackColor : GetSysColor(COLOR_BTNFACE);
}

Color AccentColor(const SkinButton& button) {
    return button.Props().UseCustomColors ? button.Props().HighlightColor
                                          : GetSysColor(COLOR_BTNFACE);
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

void PaintFace(SkinButton& button) {
    switch (button.Props().Style) {
        case 0: PaintStyle0(button); break;
        case 1: PaintStyle1(button); break;
        case 2: PaintStyle2(button); break;
        case 3: PaintStyle3(button); break;
        case 4: PaintStyle4(button); break;
        case 5:
            if (button.Props().UseCustomColors) {
                PaintStyle5Custom(button, button.State().PaintState);
            } else {
                PaintStyle5(button, button.State().PaintState);
            }
            break;
        case 6: PaintStyle6(button); break;
        case 7: PaintStyle7(button, button.State().PaintState); break;
        case 8: PaintStyle8(button, button.State().PaintState); break;
        case 9: PaintStyle9(button, button.State().PaintState); break;
        case 10: PaintStyle10(button); break;
        default: break;  // no face; icon and caption are still drawn
    }
}

void SkinButton::Refresh() {
    // A failing paint abandons the rest of that paint.
    RunTrapped([&] {
        // 1. Clear; the margin of a paint that stops early is 3.
        surface_.Cls();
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
            // 6. The face, then the margin of the style now in place.
            PaintFace(*this);
            state_.Margin = MarginForStyle(props_.Style);
            // 7-8. The icon and then the caption are drawn over the face.
            PlaceIcon(*this);
            DrawCaption(*this);
            emit Painted(state_.PaintState);
        }
    });
    update();
}

}  // namespace qsc
