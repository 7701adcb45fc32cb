#include "app/area_overlay.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "app/device_pixels.h"
#include "app/frozen_pixel_source.h"
#include "capture/x11/capture_windows.h"
#include "platform/event_pump.h"
#include "platform/image_io/bitmap_image.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {

// The handlers' button argument: 1 left, 2 right, 4 middle, added up.
int ButtonArgument(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

Color Background() { return GetSysColor(COLOR_SCROLLBAR); }

}  // namespace

AreaOverlay::AreaOverlay(AreaCaptureHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint | Qt::Tool),
      host_(host) {
    // Bypassing the window manager puts the overlay above every panel and
    // keeps it out of the task bar.
    setObjectName("frmCaptureRectangle");
    setWindowTitle("frmCaptureRectangle");  // never shown; names the window for tools
    setCursor(Qt::CrossCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void AreaOverlay::SetPicture(const Picture& picture) {
    picture_ = picture;
    frozen_ = BitmapAsImage(picture_.Pixels(), picture_.GetPalette());
    update();
}

void AreaOverlay::Place() {
    // A Wayland compositor places windows itself: a full-screen window is
    // how a client covers the output (its top-left is the output's).
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    // Window positions are in Qt's units, so the screen is measured in them
    // too. The whole desktop, so that a drag on any monitor selects.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return;
    const QRect screen = primary->virtualGeometry();
    const Dpi dpi{primary->logicalDotsPerInchX(), primary->logicalDotsPerInchY()};
    const float widthTwips = PixelsToTwips(screen.width(), dpi.x);
    const float heightTwips = PixelsToTwips(screen.height(), dpi.y);
    const int left = TwipsToPixels(-2.0, dpi.x);
    const int top = TwipsToPixels(-2.0, dpi.y);
    const int width = TwipsToPixels(widthTwips + 2.0f, dpi.x);
    const int height = TwipsToPixels(heightTwips + 2.0f, dpi.y);
    setGeometry(screen.x() + left, screen.y() + top, width, height);
}

bool AreaOverlay::event(QEvent* event) {
    // The activation handler places the overlay (the line style it also sets
    // makes no difference to lines 2 pixels wide, which are drawn solid).
    if (event->type() == QEvent::WindowActivate) Place();
    return QWidget::event(event);
}

void AreaOverlay::setVisible(bool visible) {
    // A window that bypasses the window manager is never activated, so it is
    // placed before it appears as well.
    if (visible && !isVisible()) {
        bandShown_ = false;
        leftPressed_ = false;
        selectionAtStart_ = selection_;
        Place();
    }
    QWidget::setVisible(visible);
    if (visible) GrabKeyboardOnceShown();
}

void AreaOverlay::GrabKeyboardOnceShown() {
    QWindow* window = windowHandle();
    if (window == nullptr) return;
    if (window->isExposed()) {
        grabKeyboard();
        return;
    }
    // The X server grants a keyboard grab only to a window it shows: taken
    // when the window's first exposure arrives.
    window->installEventFilter(this);
}

bool AreaOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() && isVisible()) {
        watched->removeEventFilter(this);
        grabKeyboard();
    }
    return QWidget::eventFilter(watched, event);
}

void AreaOverlay::paintEvent(QPaintEvent* event) {
    // Painted in device pixels: the frozen screen one to one, the band
    // exactly 2 device pixels wide, at every scale factor.
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QRect pictureArea(0, 0, frozen_.width(), frozen_.height());
    const QColor background = ToQColor(Background());
    const QColor band = ToQColor(kBandColor);
    const std::array<QRect, 4> strips =
        BandStrips(selection_.AnchorX, selection_.AnchorY, selection_.LastX, selection_.LastY);
    // One rectangle of the repainted region at a time: with a plain
    // rectangular clip the painter copies rows straight across, where a clip
    // made of many rectangles (the band's ring) would go span by span.
    for (const QRect& logicalArea : event->region()) {
        const QRect area = LogicalToDevice(logicalArea, ratio);
        painter.setClipRect(area);
        const QRect covered = area & pictureArea;
        if (covered != area) painter.fillRect(area, background);
        if (!covered.isEmpty()) painter.drawImage(covered.topLeft(), frozen_, covered);
        if (!bandShown_) continue;
        for (const QRect& strip : strips)
            if (const QRect part = strip & area; !part.isEmpty()) painter.fillRect(part, band);
    }
}

bool AreaOverlay::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    pointerEvents_.Record(eventType, message, static_cast<uint32_t>(winId()));
    return QWidget::nativeEvent(eventType, message, result);
}

QPointF AreaOverlay::DevicePosition(const QMouseEvent* event, DevicePointerEvents::Kind kind) const {
    // The X server's own position of this event when it was seen; Qt's,
    // which is rounded to a whole logical pixel, otherwise.
    const qreal ratio = devicePixelRatioF();
    const QPointF estimate = event->position() * ratio;
    const std::optional<QPointF> exact = pointerEvents_.Find(kind, static_cast<uint32_t>(event->timestamp()));
    if (exact && std::abs(exact->x() - estimate.x()) <= ratio && std::abs(exact->y() - estimate.y()) <= ratio) {
        return *exact;
    }
    return estimate;
}

void AreaOverlay::RepaintBand(const QRegion& devicePixels) {
    repaint(DeviceToLogical(devicePixels, devicePixelRatioF()));
}

void AreaOverlay::mousePressEvent(QMouseEvent* event) {
    if (capturing_) return;
    // A right click before any drag is the way out, as Escape is.
    if (event->button() == Qt::RightButton && !leftPressed_) return Cancel();
    if (ButtonArgument(event->button()) != 1) return;
    leftPressed_ = true;
    const QPointF at = DevicePosition(event, DevicePointerEvents::Kind::Press);
    selection_.AnchorX = static_cast<float>(at.x());
    selection_.AnchorY = static_cast<float>(at.y());
    selection_.LastX = selection_.AnchorX;
    selection_.LastY = selection_.AnchorY;
}

void AreaOverlay::mouseMoveEvent(QMouseEvent* event) {
    if (capturing_ || ButtonArgument(event->buttons()) != 1) return;
    // Repaint at once what the old band and the new one cover: the frozen
    // picture wipes the old band, and the new one is drawn over it.
    QRegion dirty;
    if (bandShown_) dirty = BandRegion(selection_.AnchorX, selection_.AnchorY, selection_.LastX, selection_.LastY);
    const QPointF at = DevicePosition(event, DevicePointerEvents::Kind::Motion);
    selection_.LastX = static_cast<float>(at.x());
    selection_.LastY = static_cast<float>(at.y());
    bandShown_ = true;
    dirty += BandRegion(selection_.AnchorX, selection_.AnchorY, selection_.LastX, selection_.LastY);
    RepaintBand(dirty);
}

void AreaOverlay::mouseReleaseEvent(QMouseEvent* event) {
    // Any button ends the selection; a second release while the first one is
    // still being handled (it lets pending events run) is not a new capture,
    // nor is the release of a button pressed to cancel.
    if (capturing_ || !isVisible()) return;
    const QPointF at = DevicePosition(event, DevicePointerEvents::Kind::Release);
    const float x = static_cast<float>(at.x());
    const float y = static_cast<float>(at.y());
    // A click without movement selects no pixels: it ends the selection as
    // Escape does, and the capture before it stays.
    const Rect area = SelectionRectangle(selection_.AnchorX, selection_.AnchorY, x, y);
    if (area.Width() == 0 || area.Height() == 0) return Cancel();
    capturing_ = true;
    CaptureSelection(x, y);
    capturing_ = false;
}

void AreaOverlay::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return Cancel();
    QWidget::keyPressEvent(event);
}

void AreaOverlay::Cancel() {
    if (capturing_ || !isVisible()) return;
    // The selection values are kept from one selection to the next: a
    // cancelled one leaves them as they were.
    selection_ = selectionAtStart_;
    bandShown_ = false;
    host_.SelectionCancelled();
    host_.RestoreMainWindow();
    close();
}

void AreaOverlay::CaptureSelection(float x, float y) {
    if (bandShown_) {
        bandShown_ = false;
        RepaintBand(BandRegion(selection_.AnchorX, selection_.AnchorY, selection_.LastX, selection_.LastY));
    }
    const Rect area = SelectionRectangle(selection_.AnchorX, selection_.AnchorY, x, y);
    // The area comes from the overlay's own frozen image, never from the live
    // screen, so the band can never be part of it. It is cut once: the
    // preview and the full-size copy share the one picture (pictures never
    // change once made).
    const Dpi dpi = DeviceDpi();
    FrozenPixelSource source(picture_, LogicalSizeInDevicePixels(size(), devicePixelRatioF()), Background(), dpi.x,
                             dpi.y);
    const Picture chosen = GrabWindowArea(source, false, area.left, area.top, area.Width(), area.Height());
    if (PreviewDisplay* preview = host_.Preview()) preview->ShowPicture(chosen);
    host_.SetFullSizePicture(chosen);
    ProcessPendingEvents();
    host_.PlayShutterSound();
    host_.RestoreMainWindow();
    close();
}

void AreaOverlay::closeEvent(QCloseEvent* event) {
    const bool wasShown = isVisible();
    bandShown_ = false;
    // The frozen screen is no longer needed; let its memory go.
    SetPicture(Picture());
    event->accept();
    // The main window comes back once this window is off the screen (see
    // hideEvent), never while it still holds the keyboard focus.
    showMainWhenHidden_ = wasShown;
}

void AreaOverlay::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (keyboardGrabber() == this) releaseKeyboard();
    if (QWindow* window = windowHandle()) window->removeEventFilter(this);
    // Its native window and backing store (a screen-sized image) go too, once
    // the hide has been handled; showing the overlay again makes new ones.
    QMetaObject::invokeMethod(
        this, [this] {
            if (!isVisible()) destroy();
        },
        Qt::QueuedConnection);
    // Unmapped now, the X server has taken the focus back from this window;
    // asked for before that, the main window's activation could be undone
    // by the focus falling back to the root window.
    if (!showMainWhenHidden_) return;
    showMainWhenHidden_ = false;
    host_.ShowMainWindow();
}

}  // namespace qsc
