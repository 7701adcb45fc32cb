/*
 * Shows a picture at its natural size in a frameless window at the workspace's top-left corner.
 * SetPicture keeps the picture and draws it into an off-screen image, from which painting copies;
 * it does not resize the window, so callers follow it with FitPreviewToPicture. Each resize
 * redraws the image and fits again, which returns the window to the picture's size.
 */
#include "app/frm_preview.h"

#include <QMdiArea>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/picture_image.h"
#include "platform/image_io/bitmap_image.h"
#include "platform/raster/color.h"
#include "platform/rounding.h"
#include "platform/screen/units.h"
#include "platform/system_colors.h"

namespace qsc {

frmPreview::frmPreview(QMdiArea* workspace) : QMdiSubWindow(nullptr, Qt::FramelessWindowHint), workspace_(workspace) {
    setObjectName("frmPreview");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContentsMargins(0, 0, 0, 0);
    setMinimumSize(0, 0);
    workspace_->addSubWindow(this);
    connect(this, &QMdiSubWindow::aboutToActivate, this, &frmPreview::FitPreviewToPicture);
    setGeometry(0, 0, 0, 0);
    show();
}

void frmPreview::SetPicture(Picture picture) {
    picture_ = std::move(picture);
    // A view of the picture's own pixels, not a copy: picture_ keeps them
    // alive, and a large picture is held in memory once.
    pictureImage_ = BitmapAsImage(picture_.Pixels(), picture_.GetPalette());
    RedrawImage();
    update();
}

void frmPreview::FitPreviewToPicture() {
    const double dpi = ScreenDpi().x;
    // Picture sizes are in HIMETRIC, 2540 to the inch: a width of 2540 gives 1440 twips, or 96
    // pixels at 96 dpi. The horizontal dpi serves both axes.
    const float widthTwips = HimetricToTwips(RoundHalfEven(picture_.Width()));
    const float heightTwips = HimetricToTwips(RoundHalfEven(picture_.Height()));
    // The workspace's origin: its top-left corner, wherever it is scrolled to.
    const QPoint origin(-workspace_->horizontalScrollBar()->value(), -workspace_->verticalScrollBar()->value());
    const QRect wanted(origin, QSize(TwipsToPixels(widthTwips, dpi), TwipsToPixels(heightTwips, dpi)));
    // setGeometry leads to resizeEvent, which calls this method again; the comparison ends that
    // loop once the size fits.
    if (geometry() != wanted) setGeometry(wanted);
}

void frmPreview::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    RedrawImage();
    FitPreviewToPicture();
}

void frmPreview::RedrawImage() {
    // The window starts at 0 by 0, and a QPainter cannot draw on an empty image.
    if (size().isEmpty()) {
        image_ = QImage();
        return;
    }
    image_ = QImage(size(), QImage::Format_RGB32);
    QPainter painter(&image_);
    // A new QImage holds undefined pixels, and the window is opaque to Qt, so whatever the picture
    // leaves uncovered must be filled here.
    painter.fillRect(image_.rect(), ToQColor(GetSysColor(COLOR_INACTIVECAPTION)));
    if (!pictureImage_.isNull()) painter.drawImage(QPoint(0, 0), pictureImage_);
}

void frmPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

}  // namespace qsc
