#include "button/render/theme_style.h"

#include "button/render/regions.h"
#include "button/skin_button.h"
#include "platform/system_colors.h"
#include "platform/theme.h"

namespace qsc {

bool DrawThemeButton(SkinButton& button, const QString& classList, int partId, int stateId) {
    try {
        const std::optional<ThemeData> theme = OpenThemeData(&button, classList);
        if (!theme) return false;
        // With RoundedBordersByTheme the theme's outline for this part and
        // state becomes the window's shape here, before drawing.
        const Rect& control = button.State().ControlRect;
        if (button.Props().RoundedBordersByTheme) {
            ApplyThemeRegion(button, *theme, partId, stateId);
        }
        return DrawThemeBackground(*theme, button.DrawingSurface(), partId, stateId, control,
                                   control);
    } catch (...) {
        return false;
    }
}

void PaintStyle6(SkinButton& button) {
    button.DrawingSurface().SetBackColor(GetSysColor(COLOR_BTNFACE));
    const SkinButtonState& state = button.State();
    const int stateId = (state.PaintState == paint_state::Normal && state.HasFocus)
                            ? PBS_DEFAULTED
                            : state.PaintState;
    if (!DrawThemeButton(button, QStringLiteral("Button"), BP_PUSHBUTTON, stateId)) {
        button.MutableProps().Style = button.Props().NonThemeStyle;
    }
}

}  // namespace qsc
