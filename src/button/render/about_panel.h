#pragma once
// The face of the button's About panel: the title, the version, credit and
// fourth lines, and the "Close" button with its slanted corners, painted on
// any Surface in the panel's pixel coordinates.
#include <QFont>

#include "platform/raster/geometry.h"
#include "platform/raster/surface.h"

namespace qsc {

enum class CloseButtonLook { Raised, Pressed };

// Where the panel's parts lie (pixels of the panel's drawing area). The
// version, credit and fourth lines keep their left and right edges and stand
// one below another between the title and the bottom of the close button.
inline constexpr Rect kAboutTitleRect{20, 10, 220, 40};
inline constexpr Rect kAboutVersionRect{160, 42, 300, 60};
inline constexpr Rect kAboutCreditRect{20, 64, 250, 82};
inline constexpr Rect kAboutFourthRect{20, 84, 250, 102};
inline constexpr Rect kAboutCloseRect{290, 80, 360, 106};  // the label's rectangle

// The credit line's text.
inline constexpr char kAboutCredit[] = "Quenvaris Screen Capture";

// The paint notice: every text in the button-text colour (the family of
// panelFont at the sizes of the panel), then the close button raised.
void PaintAboutPanel(Surface& panel, const QFont& panelFont, const QString& version);

// The close button alone: face gradient, eight outline lines, twelve corner
// pixels in the button-face colour, and the blue, underlined "Close".
void PaintAboutCloseButton(Surface& panel, const QFont& panelFont, CloseButtonLook look);

}  // namespace qsc
