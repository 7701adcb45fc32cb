#pragma once
// ButtonLook: everything one paint of the button reads, as plain values, and
// PaintButtonFace, which paints it: the face of the style, then the icon,
// then the caption. The painters never see the control, so a test paints any
// look on a Surface without building one; SkinButton::Refresh (refresh.cpp)
// fills a ButtonLook from its properties and state.
#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>

#include "button/skin_button_properties.h"
#include "capture/picture.h"
#include "platform/raster/color.h"
#include "platform/raster/geometry.h"
#include "platform/raster/region.h"
#include "platform/raster/surface.h"
#include "platform/theme.h"

namespace qsc {

struct ButtonLook {
    int32_t style = 0;
    int32_t paintState = 1;  // paint_state::Normal
    bool hasFocus = false;
    bool showFocus = false;
    // The container shows the control as its default button.
    bool displayAsDefault = false;
    bool enabled = true;
    bool useCustomColors = false;
    Color backColor = 0;
    Color highlightColor = 0;
    Color fontColor = 0;
    Color fontHighlightColor = 0;
    // The face's rectangle (the control's, as laid out).
    Rect controlRect;
    // Style 6: the desktop theme's push button, when a theme could be opened,
    // and whether its outline becomes the window's shape; NonThemeStyle is
    // the style to fall back to without a theme.
    std::optional<ThemeData> theme;
    bool roundedBordersByTheme = false;
    int32_t nonThemeStyle = 0;
    // The icon (nothing, or a picture that may be empty) and how it is drawn.
    std::optional<Picture> icon;
    int32_t iconAlign = 1;
    int32_t iconSize = 16;
    bool useMaskColor = false;
    Color maskColor = 0;
    // The caption, laid out beforehand (caption.h).
    QString caption;
    QFont font;
    Rect captionRect;
    uint32_t captionFormat = 0;
};

// What a paint asks of the control besides the pixels: the style it ended in
// (style 6 falls back to NonThemeStyle when the theme cannot draw) and, with
// RoundedBordersByTheme, the theme's outline as the window's shape (an empty
// optional inside: no shape).
struct FaceOutcome {
    int32_t style = 0;
    std::optional<std::optional<Region>> shape;
};

// Face colour: BackColor with custom colours, else the system button face.
Color FaceColor(const ButtonLook& look);
// Accent colour: HighlightColor with custom colours, else the system button face.
Color AccentColor(const ButtonLook& look);

// The inner margin for icon and caption after a face of the style.
int32_t MarginForStyle(int32_t style);

// Paints the face of the look's style in its paint state (a style without a
// painter paints none), then the icon and the caption over it.
FaceOutcome PaintButtonFace(Surface& surface, const ButtonLook& look);
// The same in two steps: the face and the icon, then the caption.
FaceOutcome PaintFaceAndIcon(Surface& surface, const ButtonLook& look);
void PaintCaption(Surface& surface, const ButtonLook& look);

}  // namespace qsc
