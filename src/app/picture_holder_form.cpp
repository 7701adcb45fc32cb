/*
 * Keeps a picture in a child widget that paints it unscaled from its top-left corner, so whatever
 * reaches past the box is clipped.
 */
#include "app/picture_holder_form.h"

#include <QPainter>

#include "app/picture_image.h"
#include "app/twips_rect.h"
#include "platform/screen/units.h"

namespace qsc {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::SetPicture(Picture picture) {
    picture_ = std::move(picture);
    // Only schedules a repaint; the image is built from the stored picture at each paint.
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), PictureToImage(picture_));
}

PictureHolderForm::PictureHolderForm(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName("Form1");
    setWindowTitle("Form1");
    // Even a show() call puts nothing on the screen.
    setAttribute(Qt::WA_DontShowOnScreen);
    setGeometry(TwipsRect(60, 450, 16155, 4635));
    fullSizePicture = new PictureBox(this);
    fullSizePicture->setObjectName("Picture1");
    fullSizePicture->setGeometry(TwipsRect(7320, 240, 5175, 3735));
}

}  // namespace qsc
