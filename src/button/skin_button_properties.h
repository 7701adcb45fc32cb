#pragma once
// The stored fields behind SkinButton's public properties and its internal
// state fields, as plain data the painters read directly. The surface's own
// settings (font, mouse pointer, enabled flag) live on the widget.
#include <QString>

#include <cstdint>
#include <optional>

#include "capture/picture.h"
#include "platform/raster/color.h"
#include "platform/raster/geometry.h"

namespace qsc {

// The paint-state numbers (equal to the visual-style push-button states).
namespace paint_state {
constexpr int32_t Normal = 1;
constexpr int32_t Hot = 2;
constexpr int32_t Pressed = 3;
constexpr int32_t Disabled = 4;
}  // namespace paint_state

// Fields behind the public properties (Font and MousePointer excepted).
struct SkinButtonProperties {
    int32_t Style = 0;
    QString Caption;
    std::optional<Picture> Icon;  // nothing, or a picture (possibly empty)
    int32_t IconAlign = 0;
    int16_t IconSize = 0;
    int32_t CaptionAlign = 0;
    int32_t NonThemeStyle = 0;
    bool Enabled = false;
    bool ShowFocus = false;
    bool UseCustomColors = false;
    Color BackColor = 0;
    Color HighlightColor = 0;
    Color FontColor = 0;
    Color FontHighlightColor = 0;
    QString ToolTipText;
    QString ToolTipTitle;
    int32_t ToolTipIcon = 0;
    int32_t ToolTipType = 0;
    Color ToolTipBackColor = 0;
    Color ToolTipForeColor = 0;
    int32_t ButtonType = 0;
    bool Value = false;
    Color MaskColor = 0;
    bool UseMaskColor = false;
    bool RoundedBordersByTheme = false;
    int32_t RightToLeft = 0;  // -1 or 0
};

// Internal state that no property exposes; shared by input, hover and painting.
struct SkinButtonState {
    int32_t PaintState = paint_state::Normal;
    bool HasFocus = false;
    bool IsShown = false;
    bool MouseInside = false;
    int32_t LastMouseButton = 0;
    int32_t AboutPanelStyle = 0;
    int32_t Margin = 0;
    Rect ControlRect;
    Rect CaptionRect;
    uint32_t CaptionFormat = 0;
};

// The container's ambient properties as the control sees them.
struct AmbientProperties {
    bool UserMode = true;           // false while a form designer holds the control
    bool DisplayAsDefault = false;  // the container shows this control as its default button
};

}  // namespace qsc
