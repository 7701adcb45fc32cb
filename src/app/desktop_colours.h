#pragma once
// The few system colours the application's windows use, read from the
// desktop's palette: 3 inactive caption, 12 application workspace, 13 highlight.
#include <QColor>

namespace qsc {

constexpr int kColourInactiveCaption = 3;
constexpr int kColourAppWorkspace = 12;
constexpr int kColourHighlight = 13;

// The desktop palette's colour for one of the indices above; black otherwise.
QColor DesktopSystemColour(int index);

}  // namespace qsc
