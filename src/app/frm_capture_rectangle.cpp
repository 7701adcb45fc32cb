#include "app/frm_capture_rectangle.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "app/frozen_pixel_source.h"
#include "capture/capture_windows.h"
#include "platform/event_pump.h"
#include "platform/image_io/bitmap_image.h"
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

frmCaptureRectangle::frmCaptureRectangle(AreaCaptureHost& host, QWidget* parent)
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

void frmCaptureRectangle::SetPicture(const Picture& picture) {
    picture_ = picture;
    frozen_ = BitmapAsImage(picture_.Pixels(), picture_.GetPalette());
    update();
}

void frmCaptureRectangle::Place() {
    // A Wayland compositor places windows itself: a full-screen window is
    // how a client covers the output (its top-left is the output's).
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    // Window positions are in Qt's units, so the screen is measured in them too.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return;
    const QRect screen = primary->geometry();
    const Dpi dpi{primary->logicalDotsPerInchX(), primary->logicalDotsPerInchY()};
    const float widthTwips = PixelsToTwips(screen.width(), dpi.x);
    const float heightTwips = PixelsToTwips(screen.height(), dpi.y);
    const int left = TwipsToPixels(-2.0, dpi.x);
    const int top = TwipsToPixels(-2.0, dpi.y);
    const int width = TwipsToPixels(widthTwips + 2.0f, dpi.x);
    const int height = TwipsToPixels(heightTwips + 2.0f, dpi.y);
    setGeometry(screen.x() + left, screen.y() + top, width, height);
}

bool frmCaptureRectangle::event(QEvent* event) {
    // The activation handler places the overlay (the line style it also sets
    // makes no difference to lines 2 pixels wide, which are drawn solid).
    if (event->type() == QEvent::WindowActivate) Place();
    return QWidget::event(event);
}

void frmCaptureRectangle::setVisible(bool visible) {
    // A window that bypasses the window manager is never activated, so it is
    // placed before it appears as well.
    if (visible && !isVisible()) {
        bandShown_ = false;
        Place();
    }
    QWidget::setVisible(visible);
}

void frmCaptureRectangle::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect pictureArea(0, 0, frozen_.width(), frozen_.height());
    const QColor background = ToQColor(Background());
    const QColor band = ToQColor(kBandColor);
    const std::array<QRect, 4> strips =
        BandStrips(selection_.AnchorX, selection_.AnchorY, selection_.LastX, selection_.LastY);
    // One rectangle of the repainted region at a time: with a plain
    // rectangular clip the painter copies rows straight across, where a clip
    // made of many rectangles (the band's ring) would go span by span.
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        const QRect covered = area & pictureArea;
        if (covered != area) painter.fillRect(area, background);
        if (!covered.isEmpty()) painter.drawImage(covered.topLeft(), frozen_, covered);
        if (!bandShown_) continue;
        for (const QRect& strip : strips)
            if (const QRect part = strip & area; !part.isEmpty()) painter.fillRect(part, band);
    }
}

void frmCaptureRectangle::mousePressEvent(QMouseEvent* event) {
    if (capturing_ || ButtonArgument(event->button()) != 1) return;
    selection_.AnchorX = static_cast<float>(event->position().x());
    selection_.AnchorY = static_cast<float>(event->position().y());
    selection_.LastX = selection_.AnchorX;
    selection_.LastY = selection_.AnchorY;
}

void frmCaptureRectangle::mouseMoveEvent(QMouseEvent* event) {
    if (capturing_ || ButtonArgument(event->buttons()) != 1) return;
    // Repaint at once what the old band and the new one cover: the frozen
    // picture wipes the old band, and the new one is drawn over it.
    QRegion dirty;
    if (bandShown_) dirty = BandRegion(selection_.AnchorX, selection_.AnchorY, selection_.LastX, selection_.LastY);
    selection_.LastX = static_cast<float>(event->position().x());
    selection_.LastY = static_cast<float>(event->position().y());
    bandShown_ = true;
    dirty += BandRegion(selection_.AnchorX, selection_.AnchorY, selection_.LastX, selection_.LastY);
    repaint(dirty);
}

void frmCaptureRectangle::mouseReleaseEvent(QMouseEvent* event) {
    // Any button ends the selection; a second release while the first one is
    // still being handled (it lets pending events run) is not a new capture.
    if (capturing_) return;
    capturing_ = true;
    CaptureSelection(static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
    capturing_ = false;
}

void frmCaptureRectangle::CaptureSelection(float x, float y) {
    if (bandShown_) {
        bandShown_ = false;
        repaint(BandRegion(selection_.AnchorX, selection_.AnchorY, selection_.LastX, selection_.LastY));
    }
    const CaptureRect area = SelectionRectangle(selection_.AnchorX, selection_.AnchorY, x, y);
    // Both copies come from the overlay's own frozen image, never from the
    // live screen, so the band can never be part of them.
    const Dpi dpi = ScreenDpi();
    FrozenPixelSource source(picture_, size(), Background(), dpi.x, dpi.y);
    host_.SetPreviewPicture(GrabWindowArea(source, 0, area.left, area.top, area.width, area.height));
    host_.FitPreviewToPicture();
    host_.ShowPreview();
    host_.SetHolderPicture(GrabWindowArea(source, 0, area.left, area.top, area.width, area.height));
    ProcessPendingEvents();
    host_.PlayShutterSound();
    host_.RestoreMainWindow();
    close();
}

void frmCaptureRectangle::closeEvent(QCloseEvent* event) {
    const bool wasShown = isVisible();
    bandShown_ = false;
    // The frozen screen is no longer needed; let its memory go.
    SetPicture(Picture());
    event->accept();
    if (wasShown) host_.ShowMainWindow();
}

}  // namespace qsc
