#pragma once
// The visual-style bridge: the desktop's widget style (Qt's QStyle) stands
// for the visual style and draws push-button backgrounds onto a Surface.
// A window can be taken out of the visual style (SetWindowThemed false);
// without a QApplication or a style there is no visual style at all.
#include <QPointer>
#include <QString>

#include <optional>

#include "platform/raster/geometry.h"
#include "platform/raster/region.h"
#include "platform/raster/surface.h"

class QStyle;
class QWidget;

namespace qsc {

// Part and state ids of the "Button" class.
constexpr int BP_PUSHBUTTON = 1;
constexpr int PBS_NORMAL = 1;
constexpr int PBS_HOT = 2;
constexpr int PBS_PRESSED = 3;
constexpr int PBS_DISABLED = 4;
constexpr int PBS_DEFAULTED = 5;

// An open theme of one window and class; closes itself when it goes away.
struct ThemeData {
    QPointer<const QWidget> window;
    QPointer<QStyle> style;
    QString classList;
};

// The theme of the window for the class list, or nothing when no visual
// style can draw it (no application style, the window taken out of the
// visual style, or a class other than "Button").
std::optional<ThemeData> OpenThemeData(const QWidget* window, const QString& classList);

// Draws the part in the state over rect, clipped to clip. Returns false when
// the part or state is unknown or the theme's window or style is gone.
bool DrawThemeBackground(const ThemeData& theme, Surface& surface, int partId, int stateId,
                         const Rect& rect, const Rect& clip);

// The outline of the part in the state drawn over rect: the pixels the
// theme covers at least half. Nothing when DrawThemeBackground would fail.
std::optional<Region> GetThemeBackgroundRegion(const ThemeData& theme, int partId, int stateId,
                                               const Rect& rect);

// Puts the window into (true, the default) or takes it out of the visual style.
void SetWindowThemed(QWidget* window, bool themed);
bool IsWindowThemed(const QWidget* window);

}  // namespace qsc
