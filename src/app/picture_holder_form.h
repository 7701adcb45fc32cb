#pragma once
// The hidden holder form (object name "Form1"): a window that is never shown;
// its picture box ("Picture1") holds the full-size copy of the latest area
// capture for the save command.
#include <QWidget>

#include "capture/picture.h"

namespace qsc {

// A box that holds a Picture; the Picture keeps all its pixels whatever the
// box's size.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

class PictureHolderForm : public QWidget {
    Q_OBJECT
public:
    // Made hidden; kept out of the task bar should anything ever map it.
    explicit PictureHolderForm(QWidget* owner);
    PictureBox* fullSizePicture;
};

}  // namespace qsc
