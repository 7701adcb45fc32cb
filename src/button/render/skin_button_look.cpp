// The control's side of the look: the ButtonLook of its properties and state,
// the caption's layout and the window shape, each fed from the SkinButton.
#include "button/render/skin_button_look.h"

#include "button/render/caption.h"
#include "button/render/regions.h"
#include "button/skin_button.h"
#include "platform/window_region.h"

namespace qsc {

// Copies properties, state and ambient values into one look and writes nothing back to the button.
// Changes made to the button afterwards need a new look to show.
ButtonLook LookOf(const SkinButton& button) {
    const SkinButtonProperties& props = button.Props();
    const SkinButtonState& state = button.State();
    ButtonLook look;
    look.style = props.Style;
    look.paintState = state.PaintState;
    look.hasFocus = state.HasFocus;
    look.showFocus = props.ShowFocus;
    look.displayAsDefault = button.Ambient().DisplayAsDefault;
    look.enabled = props.Enabled;
    look.useCustomColors = props.UseCustomColors;
    look.backColor = props.BackColor;
    look.highlightColor = props.HighlightColor;
    look.fontColor = props.FontColor;
    look.fontHighlightColor = props.FontHighlightColor;
    look.controlRect = state.ControlRect;
    // Style 6 draws with the desktop theme of the control's window.
    if (props.Style == 6) look.theme = OpenThemeData(&button, QStringLiteral("Button"));
    look.roundedBordersByTheme = props.RoundedBordersByTheme;
    look.nonThemeStyle = props.NonThemeStyle;
    look.icon = props.Icon;
    look.iconAlign = props.IconAlign;
    look.iconSize = props.IconSize;
    look.useMaskColor = props.UseMaskColor;
    look.maskColor = props.MaskColor;
    look.caption = props.Caption;
    look.font = button.Font();
    // The rectangle and format are whatever LayoutCaption last stored, so it has to run first when
    // the caption, font, alignment or size has changed.
    look.captionRect = state.CaptionRect;
    look.captionFormat = state.CaptionFormat;
    return look;
}

// Reads state.Margin, which must therefore already suit the current style.
void LayoutCaption(SkinButton& button) {
    SkinButtonState& state = button.State();
    // CaptionFormat is both input and result: each layout starts from the format the previous one
    // stored, not from a fresh value.
    const CaptionLayout layout = ComputeCaptionLayout(
        button.Font(), button.Props().Caption, button.ScaleWidth(), button.ScaleHeight(),
        button.Props().CaptionAlign, button.RightToLeft(), state.Margin, state.CaptionFormat);
    state.CaptionRect = layout.rect;
    state.CaptionFormat = layout.format;
}

// The region is computed from the style and size of this moment, so a change to either needs
// another call.
void ApplyShapeRegion(SkinButton& button) {
    const Region region =
        ShapeRegionForStyle(button.Props().Style, button.ScaleWidth(), button.ScaleHeight());
    // The region is a local object, so this pointer is valid only until the function returns.
    SetWindowRgn(&button, &region);
}

}  // namespace qsc
