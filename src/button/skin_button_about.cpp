// SkinButton::About and the About panel it shows.
#include "button/skin_button_about.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

#include "button/render/about_panel.h"
#include "button/skin_button.h"
#include "button/trapped.h"
#include "platform/screen/qt_screen_dpi.h"
#include "platform/screen/units.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {
// The panel's place and size inside the control, in twips.
constexpr double kPanelLeftTwips = 7440;
constexpr double kPanelTopTwips = 6240;
constexpr double kPanelWidthTwips = 5655;
constexpr double kPanelHeightTwips = 2175;
}  // namespace

AboutPanel::AboutPanel(SkinButton& owner) : QWidget(&owner), version_(owner.Version()) {
    setObjectName(QStringLiteral("m_About"));
    QFont panelFont(QStringLiteral("Verdana"));
    panelFont.setPointSizeF(9.75);
    setFont(panelFont);
    setAttribute(Qt::WA_OpaquePaintEvent);
    const Dpi dpi = QtScreenDpi();
    setGeometry(TwipsToPixels(kPanelLeftTwips, dpi.x), TwipsToPixels(kPanelTopTwips, dpi.y),
                TwipsToPixels(kPanelWidthTwips, dpi.x), TwipsToPixels(kPanelHeightTwips, dpi.y));
    frameTimer_.setInterval(50);
    connect(&frameTimer_, &QTimer::timeout, this, &AboutPanel::KeepOuterSize);
    face_.SetBackColor(0x8000000F);  // button face
    face_.Resize(width(), height());
    hide();
}

void AboutPanel::ShowAsWindow(int32_t baseStyle) {
    show();
    style_ = baseStyle + kPanelWindowStyle;
    // The frame position and the outer size before the panel leaves the
    // control; as a child its outer size is its size.
    const bool wasChild = !isWindow();
    const QPoint outerPosition = wasChild ? pos() : frameGeometry().topLeft();
    const QSize outerSize = wasChild ? size() : frameGeometry().size();
    // Caption, sizing border and minimise button, always on top. The control
    // stays its owner, so the window goes away with it.
    setParent(parentWidget(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("About SkinButton ") + version_);
    outerRect_ = QRect(outerPosition, outerSize);
    // Until the window manager's frame is known the drawing area takes the
    // whole outer rectangle; then it shrinks to leave the frame that room.
    setGeometry(outerRect_);
    outerSizePending_ = true;
    show();
    raise();
    // The frame's size arrives with no event of its own: look for it a few
    // times (and on every move and resize) until it is known.
    framePolls_ = 0;
    frameTimer_.start();
    KeepOuterSize();
}

void AboutPanel::KeepOuterSize() {
    if (!outerSizePending_) return;
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    if (!isVisible() || frame == inner) {
        if (++framePolls_ > kFramePolls) frameTimer_.stop();  // no frame: the window keeps the whole rectangle
        return;
    }
    outerSizePending_ = false;
    frameTimer_.stop();
    setGeometry(outerRect_.adjusted(inner.left() - frame.left(), inner.top() - frame.top(),
                                    inner.right() - frame.right(), inner.bottom() - frame.bottom()));
}

void AboutPanel::PaintNotice() {
    face_.Cls();
    PaintAboutPanel(face_, font(), version_);
    update();
}

void AboutPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), face_.Image(), event->rect());
}

void AboutPanel::showEvent(QShowEvent*) { PaintNotice(); }

void AboutPanel::resizeEvent(QResizeEvent*) {
    face_.Resize(width(), height());
    PaintNotice();
    KeepOuterSize();
}

void AboutPanel::moveEvent(QMoveEvent*) { KeepOuterSize(); }

void AboutPanel::mousePressEvent(QMouseEvent* event) {
    // Any button, anywhere on the panel: only the close button is redrawn.
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    PaintAboutCloseButton(face_, font(), CloseButtonLook::Pressed);
    update();
}

void AboutPanel::mouseReleaseEvent(QMouseEvent* event) {
    // A click: a left press and release on the panel.
    const bool click = leftPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) leftPressed_ = false;
    if (click) hide();
}

AboutPanel& SkinButton::AboutPanelWindow() {
    if (auto* panel = findChild<AboutPanel*>(QStringLiteral("m_About"), Qt::FindDirectChildrenOnly)) return *panel;
    return *new AboutPanel(*this);
}

void SkinButton::About() {
    RunTrapped([&] {
        AboutPanelWindow().ShowAsWindow(state_.AboutPanelStyle);
    });
}

}  // namespace qsc
