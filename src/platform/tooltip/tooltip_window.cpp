/*
 * Turns the mouse events of one watched widget into a tip that appears once the pointer rests and
 * goes away by itself. eventFilter starts wakeUp_, whose timeout leads through WakeUp to ShowAt;
 * that measures, places and masks the window, then starts displayTime_, whose timeout calls Pop.
 * ShowAt leaves placement_ and outlinePixels_ for paintEvent, so painting depends on it having
 * run. BodySize and paintEvent work out the paddings and the title row separately and must change
 * together.
 */
#include "platform/tooltip/tooltip_window.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

#include "platform/input/pointer_position.h"
#include "platform/system_colors.h"
#include "platform/tooltip/balloon_pixels.h"

namespace qsc {

namespace {

constexpr int kPaddingX = 6;
constexpr int kPaddingY = 4;
constexpr int kIconSize = 16;
constexpr int kIconGap = 6;
constexpr int kTitleGap = 4;

QStyle* CurrentStyle() { return QApplication::style(); }

}  // namespace

TooltipWindow::TooltipWindow(QWidget* owner, bool balloon)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowTransparentForInput),
      balloon_(balloon) {
    setObjectName(QStringLiteral("SkinButtonTooltip"));
    setWindowTitle(QStringLiteral("Tooltip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Input passes through to the tool below: a tip that took the mouse would set off the tool's
    // Leave event, and eventFilter would hide it again.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(QToolTip::font());
    wakeUp_.setSingleShot(true);
    displayTime_.setSingleShot(true);
    connect(&wakeUp_, &QTimer::timeout, this, &TooltipWindow::WakeUp);
    connect(&displayTime_, &QTimer::timeout, this, &TooltipWindow::Pop);
}

TooltipWindow::~TooltipWindow() {
    if (tool_ != nullptr) tool_->removeEventFilter(this);
}

int TooltipWindow::WakeUpDelayMs() {
    QStyle* style = CurrentStyle();
    return style != nullptr ? style->styleHint(QStyle::SH_ToolTip_WakeUpDelay) : 700;
}

// A text of 150 characters stays 10000 + 40 * 50 = 12000 ms; up to 100 characters the clamp keeps
// the extra at zero.
int TooltipWindow::DisplayTimeMs(const QString& text) {
    // As the desktop's own tooltips: ten seconds, longer for long texts.
    return 10000 + 40 * std::max<int>(0, static_cast<int>(text.size()) - 100);
}

void TooltipWindow::AddTool(QWidget* tool, const QRect& rect, const QString& text) {
    if (tool_ != nullptr) tool_->removeEventFilter(this);
    tool_ = tool;
    toolRect_ = rect;
    text_ = text;
    popped_ = false;
    if (tool == nullptr) return;
    tool->installEventFilter(this);
    // The pointer may already rest over the tool: the wait starts now.
    if (PointerOverTool()) wakeUp_.start(WakeUpDelayMs());
}

void TooltipWindow::DelTool(QWidget* tool) {
    // A widget that is not the current tool changes nothing, so a late call for a replaced tool
    // leaves its successor's tip alone.
    if (tool == nullptr || tool != tool_) return;
    tool_->removeEventFilter(this);
    tool_ = nullptr;
    wakeUp_.stop();
    displayTime_.stop();
    hide();
}

void TooltipWindow::SetTitle(int icon, const QString& title) {
    title_ = title;
    // Only 0 to 3 may reach the enum, because paintEvent indexes its icon table with icon_ - 1: 2
    // picks the second entry, while 4 or -1 becomes None.
    icon_ = icon >= 0 && icon <= 3 ? static_cast<TooltipIcon>(icon) : TooltipIcon::None;
    update();
}

void TooltipWindow::SetTipTextColor(Color color) {
    textColor_ = color;
    update();
}

void TooltipWindow::SetTipBkColor(Color color) {
    backColor_ = color;
    update();
}

QColor TooltipWindow::TextColor() const {
    return ToQColor(textColor_.value_or(GetSysColor(COLOR_INFOTEXT)));
}

QColor TooltipWindow::BackColor() const {
    return ToQColor(backColor_.value_or(GetSysColor(COLOR_INFOBK)));
}

bool TooltipWindow::PointerOverTool() const {
    if (tool_ == nullptr || !tool_->isEnabled() || !PointerOverWindow(*tool_)) return false;
    return toolRect_.contains(tool_->mapFromGlobal(QCursor::pos()));
}

// Returns false on every path, so the tool still handles the events it would get without a tip.
bool TooltipWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tool_) return false;
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
            // The wait starts again at every movement, so the tip shows once
            // the pointer rests; a shown tip stays.
            if (!isVisible() && !popped_ && tool_->isEnabled()) wakeUp_.start(WakeUpDelayMs());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // Pop sets popped_, which stops the movements after a click from starting the wait
            // again.
            Pop();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            popped_ = false;
            wakeUp_.stop();
            displayTime_.stop();
            hide();
            break;
        default: break;
    }
    return false;
}

void TooltipWindow::WakeUp() {
    // eventFilter starts the wait anywhere on the tool, so the rectangle still has to be checked
    // here.
    if (!PointerOverTool()) return;
    ShowAt(QCursor::pos());
}

void TooltipWindow::Pop() {
    popped_ = true;
    wakeUp_.stop();
    displayTime_.stop();
    hide();
}

// Zero means there is no title row at all; an icon without a title still makes one, at least 16
// pixels high.
int TooltipWindow::TitleHeight() const {
    if (title_.isEmpty() && icon_ == TooltipIcon::None) return 0;
    QFont bold = font();
    bold.setBold(true);
    return std::max(kIconSize, QFontMetrics(bold).height());
}

// For a rectangle with a text of 100 x 15, an icon and a bold title 80 wide and up to 16 high: the
// title row is 80 + 16 + 6 = 102 wide and 16 high, so the body is 102 + 12 = 114 by 15 + 16 + 4 +
// 8 = 43.
QSize TooltipWindow::BodySize() const {
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(text_);
    int height = metrics.height();
    if (const int titleHeight = TitleHeight(); titleHeight > 0) {
        QFont bold = font();
        bold.setBold(true);
        int titleWidth = QFontMetrics(bold).horizontalAdvance(title_);
        if (icon_ != TooltipIcon::None) titleWidth += kIconSize + (title_.isEmpty() ? 0 : kIconGap);
        width = std::max(width, titleWidth);
        height += titleHeight + kTitleGap;
    }
    const int padX = balloon_ ? kPaddingX + kBalloonRadius / 2 : kPaddingX;
    const int padY = balloon_ ? kPaddingY + kBalloonRadius / 4 : kPaddingY;
    // A short text must still leave the balloon room for both rounded corners and the tail with an
    // inset on either side.
    const int minimum = balloon_ ? 2 * kBalloonRadius + kBalloonTailWidth + 2 * kBalloonTailInset : 0;
    return QSize(std::max(minimum, width + 2 * padX), height + 2 * padY);
}

void TooltipWindow::ShowAt(QPoint pointer) {
    // A tip without text shows nothing.
    if (text_.isEmpty()) return;
    QScreen* screen = QGuiApplication::screenAt(pointer);
    // screenAt gives null for a point that lies on no screen, such as a gap between monitors of
    // different sizes.
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    placement_ = PlaceTooltip(BodySize(), pointer, area, balloon_);
    setGeometry(placement_.window);
    if (balloon_) {
        // The shape holds the whole outline: a mask of the filled outline
        // alone would leave out the line's pixels on the right and bottom
        // edges and along the tail.
        outlinePixels_ = BalloonOutlinePixels(placement_).ToQRegion();
        setMask(BalloonShapePixels(placement_).ToQRegion());
    } else {
        outlinePixels_ = QRegion();
        clearMask();
    }
    show();
    raise();
    update();
    // QSC_TEST_TOOLTIP_MS, set to a positive number, holds the tip that long
    // instead: the end-to-end tests look at it at leisure on a machine too
    // loaded to do so within the desktop's ten seconds.
    bool testTime = false;
    // An unset or non-numeric variable leaves testTime false, and zero or less also falls back to
    // DisplayTimeMs.
    const int testMs = qEnvironmentVariableIntValue("QSC_TEST_TOOLTIP_MS", &testTime);
    displayTime_.start(testTime && testMs > 0 ? testMs : DisplayTimeMs(text_));
}

void TooltipWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor back = BackColor();
    const QColor text = TextColor();
    if (balloon_) {
        painter.fillRect(rect(), back);
        // The outline's own pixels, the ones the window's shape is made of:
        // at a scale factor above 1 each becomes a block of device pixels
        // that the shape covers exactly.
        for (const QRect& pixels : outlinePixels_) painter.fillRect(pixels, text);
        painter.setPen(text);
    } else {
        painter.fillRect(rect(), back);
        painter.setPen(text);
        // A one-pixel pen draws the right and bottom lines one pixel beyond the rectangle's size:
        // in a window of 114 x 43 the shrunken 113 x 42 puts them on column 113 and row 42, the
        // last ones inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const int padX = balloon_ ? kPaddingX + kBalloonRadius / 2 : kPaddingX;
    const int padY = balloon_ ? kPaddingY + kBalloonRadius / 4 : kPaddingY;
    QPoint origin = placement_.body.topLeft() + QPoint(padX, padY);
    if (const int titleHeight = TitleHeight(); titleHeight > 0) {
        int x = origin.x();
        if (icon_ != TooltipIcon::None && CurrentStyle() != nullptr) {
            static constexpr QStyle::StandardPixmap kIcons[] = {
                QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxWarning,
                QStyle::SP_MessageBoxCritical};
            const QIcon icon = CurrentStyle()->standardIcon(kIcons[static_cast<int>(icon_) - 1]);
            icon.paint(&painter, QRect(x, origin.y() + (titleHeight - kIconSize) / 2, kIconSize, kIconSize));
            x += kIconSize + kIconGap;
        }
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QRect(x, origin.y(), width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         title_);
        painter.setFont(font());
        origin.ry() += titleHeight + kTitleGap;
    }
    // One line; '&' is text like any other character.
    const QFontMetrics metrics(font());
    // drawText at a point takes the baseline, so the ascent moves it down from the top of the
    // line.
    painter.drawText(origin + QPoint(0, metrics.ascent()), text_);
}

}  // namespace qsc
