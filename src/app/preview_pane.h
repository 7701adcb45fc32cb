#pragma once
// PreviewPane: the borderless child window in the main window's workspace that
// shows the current picture, by default unscaled (one picture pixel per
// device pixel), pinned to the workspace's origin with exactly the picture's
// size at its zoom (FitPreviewToPicture). The zoom only changes the view:
// what is saved, copied and dragged out is always the picture at full size.
// Dragging the picture out hands it to another program (PictureDrag).
#include <QImage>
#include <QMdiSubWindow>

#include <functional>

#include "app/picture_drag.h"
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
    // The window's surface in device pixels at 1:1, whatever the zoom:
    // background plus picture. For a 32-bit picture at the screen's DPI it is
    // the picture itself (shared, no copy); otherwise it is put together on
    // request.
    Picture ShownImage() const override;

    // Moves the window to the workspace's origin with the picture's size,
    // converted HIMETRIC -> whole HIMETRIC -> twips -> device pixels, at the
    // zoom, shown through the logical size that covers them. A fitting zoom
    // is worked out again for the workspace's size.
    void FitPreviewToPicture();
    // The window's size in device pixels: after a fit, the picture's size at
    // the zoom.
    QSize DeviceSize() const;

    // Device pixels per picture pixel (1 until the user zooms).
    double Zoom() const { return zoom_; }
    // True while the zoom follows the workspace's size (Ctrl+9).
    bool ZoomFits() const { return zoomFits_; }
    // "ZoomIn", "ZoomOut", "ZoomActual" (1:1) or "ZoomFit", as the main
    // window's keys name them, about the middle of the workspace.
    void RunZoomCommand(const QString& command);
    // Zooms to `zoom` (fitting when `fits`), keeping the picture's point
    // under `anchor` (in the workspace's viewport, logical pixels) in place.
    void ZoomTo(double zoom, bool fits, QPoint anchor);

    // What a drag of the picture hands out: the picture Copy takes (a null
    // image when there is none, and then nothing is dragged).
    void SetDragPicture(std::function<QImage()> picture) { dragPicture_ = std::move(picture); }
    const PictureDrag& Drag() const { return drag_; }

signals:
    // The picture or the zoom changed.
    void ViewChanged();

protected:
    // Tab and Shift+Tab go on to the main window's controls: a workspace's
    // child window would otherwise keep the keyboard focus to itself.
    bool focusNextPrevChild(bool next) override;
    // Ctrl+wheel over the workspace zooms about the pointer.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The picture's size in device pixels at 1:1.
    QSize OneToOneDeviceSize() const;
    // Where a fitting zoom may reach: the workspace without scroll bars.
    QSize RoomInDevicePixels() const;
    // True when the wheel event zoomed (Ctrl held).
    bool ZoomByWheel(QWheelEvent* event, QPoint anchor);
    // Background where the window reaches beyond the picture, the picture's
    // pixels at `zoom` elsewhere; `area` in device pixels.
    void PaintSurface(QPainter& painter, const QRect& area, double zoom) const;
    // The picture made smaller for a zoom below 1, smoothly (made again
    // when the picture or the zoom changed).
    const QImage& ShrunkImage() const;

    QMdiArea* workspace_;
    Picture picture_;
    // A view of the picture's own pixels (no copy): the window paints straight
    // from them, so a picture is held in memory once.
    QImage pictureImage_;
    QSize fittedDeviceSize_;  // the picture's size in device pixels at 1:1, at the last fit
    QSize zoomedDeviceSize_;  // and at the zoom
    double zoom_ = 1;
    bool zoomFits_ = false;
    int wheelRemainder_ = 0;  // wheel turns short of one step (touchpads send small ones)
    mutable QImage shrunk_;
    mutable double shrunkZoom_ = 0;
    mutable qint64 shrunkFrom_ = 0;  // the cache key of the image shrunk_ was made from
    std::function<QImage()> dragPicture_;
    QPoint pressedAt_;
    bool pressed_ = false;  // the left button went down on the picture
    PictureDrag drag_;
};

}  // namespace qsc
