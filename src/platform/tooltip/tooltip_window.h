#pragma once
// Our tooltip window: a rectangle or a balloon with an optional bold title and
// a title icon, in the desktop's tooltip colours unless told otherwise. It
// watches the mouse of the window it describes (its tool) itself: it shows
// after the desktop's wake-up delay while the pointer rests over the tool,
// near the pointer and inside the screen, hides after the desktop's
// display time, at a button press and when the pointer leaves. It never takes
// the focus, shows while its window is inactive, and goes away with its owner.
#include <QColor>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "platform/raster/color.h"
#include "platform/tooltip/tooltip_layout.h"

namespace qsc {

// Title icons: the desktop's standard message icons.
enum class TooltipIcon { None = 0, Information = 1, Warning = 2, Error = 3 };

class TooltipWindow : public QWidget {
    Q_OBJECT
public:
    // A tooltip owned by `owner` (destroyed with it); balloon or rectangle.
    TooltipWindow(QWidget* owner, bool balloon);
    ~TooltipWindow() override;

    // Describes the tool: its window, the rectangle of it that shows the tip
    // (window coordinates) and the text (one line, '&' shown as itself).
    // A tooltip describes one tool; adding another replaces it.
    void AddTool(QWidget* tool, const QRect& rect, const QString& text);
    // Forgets the tool and hides.
    void DelTool(QWidget* tool);
    // Title line with an icon (a number outside 0-3 gives no icon).
    void SetTitle(int icon, const QString& title);
    // Plain colours 0x00BBGGRR for the text and the background.
    void SetTipTextColor(Color color);
    void SetTipBkColor(Color color);

    bool IsBalloon() const { return balloon_; }
    QString Text() const { return text_; }
    QString Title() const { return title_; }
    TooltipIcon Icon() const { return icon_; }
    QColor TextColor() const;
    QColor BackColor() const;
    QWidget* Tool() const { return tool_; }
    // The current placement (valid while shown).
    const TooltipPlacement& Placement() const { return placement_; }

    // The desktop's delays: before showing, and how long a tip stays.
    static int WakeUpDelayMs();
    static int DisplayTimeMs(const QString& text);
    // Shows at once for the pointer at `pointer` (what the wake-up does).
    void ShowAt(QPoint pointer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void WakeUp();
    void Pop();
    bool PointerOverTool() const;
    QSize BodySize() const;
    int TitleHeight() const;

    bool balloon_;
    QPointer<QWidget> tool_;
    QRect toolRect_;
    QString text_;
    QString title_;
    TooltipIcon icon_ = TooltipIcon::None;
    std::optional<Color> textColor_;
    std::optional<Color> backColor_;
    TooltipPlacement placement_;
    QRegion outlinePixels_;  // balloons: the outline's pixels at the current placement
    bool popped_ = false;  // hidden by a press or the display time until the pointer leaves
    QTimer wakeUp_;
    QTimer displayTime_;
};

}  // namespace qsc
