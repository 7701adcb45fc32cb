#include "app/preview_pane.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "app/device_pixels.h"
#include "app/picture_files.h"
#include "app/preview_zoom.h"
#include "platform/image_io/bitmap_image.h"
#include "platform/raster/color.h"
#include "platform/rounding.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "platform/system_colors.h"

namespace qsc {

namespace {
// One notch of a mouse wheel, in the eighths of a degree Qt counts.
constexpr int kWheelStep = 120;
}  // namespace

PreviewPane::PreviewPane(QMdiArea* workspace) : QMdiSubWindow(nullptr, Qt::FramelessWindowHint), workspace_(workspace) {
    setObjectName("frmPreview");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContentsMargins(0, 0, 0, 0);
    setMinimumSize(0, 0);
    workspace_->addSubWindow(this);
    // Ctrl+wheel zooms beside a picture smaller than the workspace too, and
    // a fitting zoom follows the workspace's size.
    workspace_->viewport()->installEventFilter(this);
    connect(this, &QMdiSubWindow::aboutToActivate, this, &PreviewPane::FitPreviewToPicture);
    setGeometry(0, 0, 0, 0);
    show();
}

void PreviewPane::SetPicture(Picture picture) {
    picture_ = std::move(picture);
    // A view of the picture's own pixels, not a copy: picture_ keeps them
    // alive, and a large picture is held in memory once.
    pictureImage_ = BitmapAsImage(picture_.Pixels(), picture_.GetPalette());
    shrunk_ = QImage();
    update();
    emit ViewChanged();
}

void PreviewPane::ShowPicture(const Picture& picture) {
    SetPicture(picture);
    FitPreviewToPicture();
    show();
}

Picture PreviewPane::ShownImage() const {
    const QSize deviceSize = OneToOneDeviceSize();
    if (pictureImage_.format() == QImage::Format_RGB32 && deviceSize == pictureImage_.size()) return picture_;
    if (deviceSize.isEmpty()) return PictureFromScreenImage(QImage());
    QImage surface(deviceSize, QImage::Format_RGB32);
    QPainter painter(&surface);
    PaintSurface(painter, surface.rect(), 1);
    painter.end();
    return PictureFromScreenImage(surface);
}

QSize PreviewPane::OneToOneDeviceSize() const {
    // The picture's size in device pixels, by way of its HIMETRIC size at the
    // screen's device DPI: one picture pixel per device pixel.
    const double dpi = DeviceDpi().x;
    const float widthTwips = HimetricToTwips(RoundHalfEven(picture_.Width()));
    const float heightTwips = HimetricToTwips(RoundHalfEven(picture_.Height()));
    return QSize(TwipsToPixels(widthTwips, dpi), TwipsToPixels(heightTwips, dpi));
}

QSize PreviewPane::RoomInDevicePixels() const {
    // Rounded down, so that the logical size covering the fitted picture
    // never needs a scroll bar.
    const QSize room = workspace_->contentsRect().size();
    const qreal ratio = devicePixelRatioF();
    return QSize(static_cast<int>(std::floor(room.width() * ratio)), static_cast<int>(std::floor(room.height() * ratio)));
}

void PreviewPane::FitPreviewToPicture() {
    fittedDeviceSize_ = OneToOneDeviceSize();
    const double zoomBefore = zoom_;
    if (zoomFits_) zoom_ = FitZoom(fittedDeviceSize_, RoomInDevicePixels());
    // At 1:1 the window has exactly the picture's device pixels.
    zoomedDeviceSize_ = zoom_ == 1 ? fittedDeviceSize_ : ZoomedSize(fittedDeviceSize_, zoom_);
    // The workspace's origin: its top-left corner, wherever it is scrolled to.
    const QPoint origin(-workspace_->horizontalScrollBar()->value(), -workspace_->verticalScrollBar()->value());
    const QRect wanted(origin, LogicalSizeCovering(zoomedDeviceSize_, devicePixelRatioF()));
    if (geometry() != wanted) setGeometry(wanted);
    if (zoom_ != zoomBefore) {
        update();
        emit ViewChanged();
    }
}

QSize PreviewPane::DeviceSize() const {
    const qreal ratio = devicePixelRatioF();
    // Fitted, the window shows exactly the zoomed picture's pixels, though its
    // logical size may reach a fraction of a logical pixel further.
    if (size() == LogicalSizeCovering(zoomedDeviceSize_, ratio)) return zoomedDeviceSize_;
    return LogicalSizeInDevicePixels(size(), ratio);
}

void PreviewPane::RunZoomCommand(const QString& command) {
    const QPoint middle = workspace_->viewport()->rect().center();
    if (command == QLatin1String("ZoomIn")) ZoomTo(ZoomedIn(zoom_), false, middle);
    if (command == QLatin1String("ZoomOut")) ZoomTo(ZoomedOut(zoom_), false, middle);
    if (command == QLatin1String("ZoomActual")) ZoomTo(1, false, middle);
    if (command == QLatin1String("ZoomFit")) ZoomTo(zoom_, true, middle);
}

void PreviewPane::ZoomTo(double zoom, bool fits, QPoint anchor) {
    // The picture's point under the anchor, in picture pixels, before the zoom.
    const qreal ratio = devicePixelRatioF();
    QScrollBar* horizontal = workspace_->horizontalScrollBar();
    QScrollBar* vertical = workspace_->verticalScrollBar();
    const QPointF scrolled(horizontal->value(), vertical->value());
    const QPointF pointInPicture = (QPointF(anchor) + scrolled) * ratio / zoom_;
    zoomFits_ = fits;
    // Above 1 only whole factors: every enlarged picture pixel a square of one size.
    zoom_ = zoom > 0 ? std::min(zoom > 1 ? std::floor(zoom) : zoom, kLargestZoom) : 1;
    FitPreviewToPicture();
    // The workspace has its new scroll range now: scrolled so that the same
    // point stays under the anchor.
    const QPointF scrolledTo = pointInPicture * zoom_ / ratio - QPointF(anchor);
    horizontal->setValue(static_cast<int>(std::lround(scrolledTo.x())));
    vertical->setValue(static_cast<int>(std::lround(scrolledTo.y())));
    FitPreviewToPicture();
    update();
    emit ViewChanged();
}

bool PreviewPane::ZoomByWheel(QWheelEvent* event, QPoint anchor) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) return false;
    wheelRemainder_ += event->angleDelta().y();
    while (std::abs(wheelRemainder_) >= kWheelStep) {
        const bool in = wheelRemainder_ > 0;
        wheelRemainder_ -= in ? kWheelStep : -kWheelStep;
        ZoomTo(in ? ZoomedIn(zoom_) : ZoomedOut(zoom_), false, anchor);
    }
    event->accept();
    return true;
}

bool PreviewPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == workspace_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        return ZoomByWheel(wheel, wheel->position().toPoint());
    }
    // The workspace grew or shrank (the window, the status bar): a fitting
    // zoom follows it.
    if (watched == workspace_->viewport() && event->type() == QEvent::Resize && zoomFits_) FitPreviewToPicture();
    return QMdiSubWindow::eventFilter(watched, event);
}

void PreviewPane::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the wheel scrolls the workspace, which gets the event next.
    if (!ZoomByWheel(event, mapToParent(event->position().toPoint()))) QMdiSubWindow::wheelEvent(event);
}

void PreviewPane::mousePressEvent(QMouseEvent* event) {
    QMdiSubWindow::mousePressEvent(event);
    pressed_ = event->button() == Qt::LeftButton;
    pressedAt_ = event->position().toPoint();
}

void PreviewPane::mouseMoveEvent(QMouseEvent* event) {
    QMdiSubWindow::mouseMoveEvent(event);
    if (!pressed_ || !event->buttons().testFlag(Qt::LeftButton)) return;
    if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    pressed_ = false;
    const QImage picture = dragPicture_ ? dragPicture_() : QImage();
    if (!picture.isNull()) drag_.Start(this, picture);
}

void PreviewPane::mouseReleaseEvent(QMouseEvent* event) {
    QMdiSubWindow::mouseReleaseEvent(event);
    pressed_ = false;
}

bool PreviewPane::focusNextPrevChild(bool next) {
    // The window's focus chain, walked from here past this window's own
    // children, to the first control that takes the focus by Tab.
    QWidget* candidate = this;
    for (;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == this) return false;
        const bool inside = isAncestorOf(candidate);
        if (!inside && candidate->window() == window() && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus) != 0) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void PreviewPane::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    FitPreviewToPicture();
}

const QImage& PreviewPane::ShrunkImage() const {
    if (shrunk_.isNull() || shrunkZoom_ != zoom_ || shrunkFrom_ != pictureImage_.cacheKey()) {
        // Smoothly: each pixel of the smaller picture averages the ones it covers.
        shrunk_ = pictureImage_.scaled(ZoomedSize(pictureImage_.size(), zoom_), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
        shrunkZoom_ = zoom_;
        shrunkFrom_ = pictureImage_.cacheKey();
    }
    return shrunk_;
}

void PreviewPane::PaintSurface(QPainter& painter, const QRect& area, double zoom) const {
    painter.fillRect(area, ToQColor(GetSysColor(COLOR_INACTIVECAPTION)));
    if (pictureImage_.isNull()) return;
    if (zoom == 1) {
        const QRect shown = area & pictureImage_.rect();
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), pictureImage_, shown);
        return;
    }
    if (zoom < 1) {
        const QImage& shrunk = ShrunkImage();
        const QRect shown = area & shrunk.rect();
        if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), shrunk, shown);
        return;
    }
    // Enlarged by a whole factor: each picture pixel a square of zoom x zoom
    // device pixels, in its own colour (no smoothing).
    const int factor = static_cast<int>(zoom);
    const QRect shown = area & QRect(QPoint(0, 0), pictureImage_.size() * factor);
    if (shown.isEmpty()) return;
    const QRect source(QPoint(shown.left() / factor, shown.top() / factor),
                       QPoint(shown.right() / factor, shown.bottom() / factor));
    const QRect target(source.topLeft() * factor, source.size() * factor);
    painter.drawImage(target, pictureImage_, source);
}

void PreviewPane::paintEvent(QPaintEvent* event) {
    // Painted in device pixels, so each picture pixel covers one of them at 1:1.
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& logicalArea : event->region()) PaintSurface(painter, LogicalToDevice(logicalArea, ratio), zoom_);
}

}  // namespace qsc
