#include "app/preview_pane.h"

#include <QMdiArea>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/device_pixels.h"
#include "app/picture_files.h"
#include "platform/image_io/bitmap_image.h"
#include "platform/raster/color.h"
#include "platform/rounding.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"
#include "platform/system_colors.h"

namespace qsc {

PreviewPane::PreviewPane(QMdiArea* workspace) : QMdiSubWindow(nullptr, Qt::FramelessWindowHint), workspace_(workspace) {
    setObjectName("frmPreview");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContentsMargins(0, 0, 0, 0);
    setMinimumSize(0, 0);
    workspace_->addSubWindow(this);
    connect(this, &QMdiSubWindow::aboutToActivate, this, &PreviewPane::FitPreviewToPicture);
    setGeometry(0, 0, 0, 0);
    show();
}

void PreviewPane::SetPicture(Picture picture) {
    picture_ = std::move(picture);
    // A view of the picture's own pixels, not a copy: picture_ keeps them
    // alive, and a large picture is held in memory once.
    pictureImage_ = BitmapAsImage(picture_.Pixels(), picture_.GetPalette());
    update();
}

void PreviewPane::ShowPicture(const Picture& picture) {
    SetPicture(picture);
    FitPreviewToPicture();
    show();
}

Picture PreviewPane::ShownImage() const {
    const QSize deviceSize = DeviceSize();
    if (pictureImage_.format() == QImage::Format_RGB32 && deviceSize == pictureImage_.size()) return picture_;
    if (deviceSize.isEmpty()) return PictureFromScreenImage(QImage());
    QImage surface(deviceSize, QImage::Format_RGB32);
    QPainter painter(&surface);
    PaintSurface(painter, surface.rect());
    painter.end();
    return PictureFromScreenImage(surface);
}

void PreviewPane::FitPreviewToPicture() {
    // The picture's size in device pixels, by way of its HIMETRIC size at the
    // screen's device DPI; the window takes the logical size that shows all
    // of them, one picture pixel per device pixel.
    const double dpi = DeviceDpi().x;
    const float widthTwips = HimetricToTwips(RoundHalfEven(picture_.Width()));
    const float heightTwips = HimetricToTwips(RoundHalfEven(picture_.Height()));
    fittedDeviceSize_ = QSize(TwipsToPixels(widthTwips, dpi), TwipsToPixels(heightTwips, dpi));
    // The workspace's origin: its top-left corner, wherever it is scrolled to.
    const QPoint origin(-workspace_->horizontalScrollBar()->value(), -workspace_->verticalScrollBar()->value());
    const QRect wanted(origin, LogicalSizeCovering(fittedDeviceSize_, devicePixelRatioF()));
    if (geometry() != wanted) setGeometry(wanted);
}

QSize PreviewPane::DeviceSize() const {
    const qreal ratio = devicePixelRatioF();
    // Fitted, the window shows exactly the picture's pixels, though its
    // logical size may reach a fraction of a logical pixel further.
    if (size() == LogicalSizeCovering(fittedDeviceSize_, ratio)) return fittedDeviceSize_;
    return LogicalSizeInDevicePixels(size(), ratio);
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

void PreviewPane::PaintSurface(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, ToQColor(GetSysColor(COLOR_INACTIVECAPTION)));
    const QRect shown = area & pictureImage_.rect();
    if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), pictureImage_, shown);
}

void PreviewPane::paintEvent(QPaintEvent* event) {
    // Painted in device pixels, so each picture pixel covers one of them.
    const qreal ratio = devicePixelRatioF();
    QPainter painter(this);
    painter.setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    for (const QRect& logicalArea : event->region()) PaintSurface(painter, LogicalToDevice(logicalArea, ratio));
}

}  // namespace qsc
