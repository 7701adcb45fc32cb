/*
 * Draws push-button backgrounds with a window's Qt style and derives the region they cover.
 * OpenThemeData gives out a handle only for a window still in the visual style; that switch is
 * read there and not again when drawing. Both drawing functions check the handle through CanDraw
 * and build the same style option, so picture and region agree.
 */
#include "platform/theme.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace qsc {

namespace {

// The per-window switch, kept on the window itself.
constexpr char kUnthemedProperty[] = "qscNoVisualStyle";

QRect ToQRect(const Rect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace

void SetWindowThemed(QWidget* window, bool themed) {
    // Stored negated, so a window that never had the property set reads as false and counts as
    // themed.
    if (window) window->setProperty(kUnthemedProperty, !themed);
}

bool IsWindowThemed(const QWidget* window) {
    return window && !window->property(kUnthemedProperty).toBool();
}

std::optional<ThemeData> OpenThemeData(const QWidget* window, const QString& classList) {
    if (!window || !qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
    if (!IsWindowThemed(window)) return std::nullopt;
    if (classList.compare(QStringLiteral("Button"), Qt::CaseInsensitive) != 0) return std::nullopt;
    QStyle* style = window->style();
    if (!style) return std::nullopt;
    return ThemeData{window, style, classList};
}

namespace {

// The style option of a push button in the state over rect.
QStyleOptionButton PushButtonOption(const ThemeData& theme, int stateId, const Rect& rect) {
    QStyleOptionButton option;
    // Takes the widget's live state, rectangle and palette; the lines below replace the first two,
    // so stateId decides the look, not the widget.
    option.initFrom(theme.window);
    option.rect = ToQRect(rect);
    option.state = QStyle::State_Raised;
    if (stateId != PBS_DISABLED) option.state |= QStyle::State_Enabled;
    if (stateId == PBS_HOT) option.state |= QStyle::State_MouseOver;
    if (stateId == PBS_PRESSED) option.state = (option.state | QStyle::State_Sunken) & ~QStyle::State_Raised;
    if (stateId == PBS_DEFAULTED) option.features |= QStyleOptionButton::DefaultButton;
    // Chosen from stateId, so the colours do not depend on whether the window is active.
    option.palette.setCurrentColorGroup(stateId == PBS_DISABLED ? QPalette::Disabled
                                                                : QPalette::Active);
    return option;
}

// The QPointers turn null when the window or style is destroyed, so a handle kept too long fails
// here instead of dangling.
bool CanDraw(const ThemeData& theme, int partId, int stateId) {
    return theme.window && theme.style && partId == BP_PUSHBUTTON && stateId >= PBS_NORMAL &&
           stateId <= PBS_DEFAULTED;
}

}  // namespace

bool DrawThemeBackground(const ThemeData& theme, Surface& surface, int partId, int stateId,
                         const Rect& rect, const Rect& clip) {
    if (!CanDraw(theme, partId, stateId)) return false;
    const QStyleOptionButton option = PushButtonOption(theme, stateId, rect);
    QPainter painter(&surface.Pixels());
    painter.setClipRect(ToQRect(clip));
    theme.style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, theme.window);
    return painter.end();
}

std::optional<Region> GetThemeBackgroundRegion(const ThemeData& theme, int partId, int stateId,
                                               const Rect& rect) {
    if (!CanDraw(theme, partId, stateId) || rect.IsEmpty()) return std::nullopt;
    // The bevel drawn on a transparent image of the rectangle's size.
    QImage coverage(rect.Width(), rect.Height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would otherwise count as coverage.
    coverage.fill(Qt::transparent);
    // Drawn at the origin to fit the image; rect's own corner comes back in only when the region
    // is built.
    const QStyleOptionButton option =
        PushButtonOption(theme, stateId, Rect{0, 0, rect.Width(), rect.Height()});
    QPainter painter(&coverage);
    theme.style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, theme.window);
    painter.end();
    // Alpha runs from 0 to 255, so 128 is in and 127 is out: faint shadows and soft edges drop
    // away.
    return Region::FromPixels(
        rect.Width(), rect.Height(),
        [&](int32_t x, int32_t y) { return qAlpha(coverage.pixel(x, y)) >= 128; }, rect.left,
        rect.top);
}

}  // namespace qsc
