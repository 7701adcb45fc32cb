/*
 * Works out where a button's caption goes and which colour it takes, without drawing or keeping
 * state. The layout measures the wrapped text first and then builds the final rectangle from the
 * measured edges, the surface size and the margin, so it depends on the font and the text as well
 * as the size. PaintCaption draws with a rectangle and flags held in the look, but asks for the
 * colour at each paint.
 */
#include "button/render/caption.h"

#include "button/render/colours.h"
#include "button/skin_button_properties.h"
#include "platform/raster/text.h"
#include "platform/rounding.h"
#include "platform/system_colors.h"

namespace qsc {

CaptionLayout ComputeCaptionLayout(const QFont& font, const QString& caption, float w, float h,
                                   int32_t captionAlign, bool rightToLeft, int32_t margin,
                                   uint32_t previousFormat) {
    const int32_t wi = RoundHalfEven(w);
    const int32_t hi = RoundHalfEven(h);
    // This inset also sets the wrapping width: a surface 100 wide measures its text at 92.
    CaptionLayout layout{Rect{4, 4, wi - 4, hi - 4}, previousFormat};
    const uint32_t rtl = rightToLeft ? DT_RTLREADING : 0;
    const Rect measured = MeasureText(font, caption, layout.rect, DT_CALCRECT | DT_WORDBREAK | rtl);
    const double W = w;
    const double H = h;
    const double l = measured.left;
    const double t = measured.top;
    const double r = measured.right;
    const double b = measured.bottom;
    const double m = margin;
    // Left, right and centred text starts at (H - th) / 2 - 1.
    const int32_t middleTop = RoundHalfEven((H - b - t) / 2 + 3);
    const int32_t middleBottom = RoundHalfEven((H + b - t) / 2);
    // The measured edges include the starting offset of 4: on a surface 100 wide, text measured
    // from 4 to 44 gives 26 here and 70 for the right edge.
    const int32_t centredLeft = RoundHalfEven((W - r - l) / 2);
    const int32_t centredRight = RoundHalfEven((W + r - l) / 2);
    switch (captionAlign) {
        case 0:
            layout = {Rect{centredLeft, middleTop, centredRight, middleBottom},
                      DT_WORDBREAK | DT_VCENTER | DT_CENTER};
            break;
        case 1:
            layout = {Rect{margin, middleTop, RoundHalfEven(r + m), middleBottom},
                      DT_WORDBREAK | DT_VCENTER};
            break;
        case 2:
            layout = {Rect{RoundHalfEven(W - r - l - m), middleTop, RoundHalfEven(W - l - m), middleBottom},
                      DT_WORDBREAK | DT_VCENTER | DT_RIGHT};
            break;
        case 3:
            // m is a double, so half of an odd margin survives until the rounding: margin 3 gives
            // 1.5 and then 2.
            layout = {Rect{centredLeft, RoundHalfEven(m / 2), centredRight, RoundHalfEven(m / 2 + (b - t))},
                      DT_WORDBREAK | DT_CENTER};
            break;
        case 4:
            layout = {Rect{centredLeft, RoundHalfEven(H - (b - t) - m / 2), centredRight,
                           RoundHalfEven(H - m / 2)},
                      DT_WORDBREAK | DT_BOTTOM | DT_CENTER};
            break;
        default:
            break;
    }
    // The numbered cases replace the whole layout, format included, so the reading flag has to be
    // added after the switch.
    layout.format |= rtl;
    return layout;
}

Color CaptionColour(bool useCustomColors, int32_t paintState, Color fontColor,
                    Color fontHighlightColor) {
    // This test must come first: the last line would give a disabled button fontHighlightColor.
    if (paintState == paint_state::Disabled) return TranslateColor(0x80000011);
    if (!useCustomColors) return GetSysColor(COLOR_BTNTEXT);
    return paintState == paint_state::Normal ? fontColor : fontHighlightColor;
}

}  // namespace qsc
