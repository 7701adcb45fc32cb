#pragma once
// PreviewPane: the borderless child window in the main window's workspace that
// shows the current picture unscaled (one picture pixel per device pixel),
// pinned to the workspace's origin with exactly the picture's size
// (FitPreviewToPicture).
#include <QImage>
#include <QMdiSubWindow>

#include "app/preview_display.h"
#include "capture/picture.h"

class QMdiArea;
class QPainter;

namespace qsc {

class PreviewPane : public QMdiSubWindow, public PreviewDisplay {
    Q_OBJECT
public:
    // Adds itself to the workspace and shows itself, empty and 0 x 0.
    explicit PreviewPane(QMdiArea* workspace);

    const Picture& GetPicture() const { return picture_; }
    void SetPicture(Picture picture);

    void ShowPicture(const Picture& picture) override;
    const Picture& ShownPicture() const override { return picture_; }
    // The window's surface in device pixels: background plus picture, the
    // window's size. After a fit of a 32-bit picture it is the picture itself
    // (shared, no copy); otherwise it is put together on request.
    Picture ShownImage() const override;

    // Moves the window to the workspace's origin with the picture's size,
    // converted HIMETRIC -> whole HIMETRIC -> twips -> device pixels, shown
    // through the logical size that covers them.
    void FitPreviewToPicture();
    // The window's size in device pixels: after a fit, the picture's size.
    QSize DeviceSize() const;

protected:
    // Tab and Shift+Tab go on to the main window's controls: a workspace's
    // child window would otherwise keep the keyboard focus to itself.
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Background where the window reaches beyond the picture, the picture's
    // pixels elsewhere; `area` in device pixels.
    void PaintSurface(QPainter& painter, const QRect& area) const;

    QMdiArea* workspace_;
    Picture picture_;
    // A view of the picture's own pixels (no copy): the window paints straight
    // from them, so a picture is held in memory once.
    QImage pictureImage_;
    QSize fittedDeviceSize_;  // the picture's size in device pixels at the last fit
};

}  // namespace qsc
