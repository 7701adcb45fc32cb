#pragma once
// AreaOverlay: the full-screen overlay over a frozen image of the
// desktop, on which the user drags a rubber band to pick the area to capture.
#include <QImage>
#include <QWidget>

#include "app/area_capture_host.h"
#include "app/selection_rectangle.h"
#include "capture/picture.h"
#include "platform/raster/color.h"
#include "platform/screen/x11_pointer_events.h"

namespace qsc {

// Drawing colour of the rubber band (red 192).
constexpr Color kBandColor = 0x000000C0;

class AreaOverlay : public QWidget {
    Q_OBJECT
public:
    explicit AreaOverlay(AreaCaptureHost& host, QWidget* parent = nullptr);

    // The frozen desktop, drawn one picture pixel per device pixel from the
    // overlay's top-left corner.
    void SetPicture(const Picture& picture);
    const Picture& GetPicture() const { return picture_; }
    const SelectionState& Selection() const { return selection_; }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Covers the whole desktop, every monitor: -2 twips, desktop size + 2 twips.
    void Place();
    // Ends the selection without a capture.
    void Cancel();
    // The overlay never has the focus (it bypasses the window manager): the
    // keyboard is grabbed once the X server shows it, so Escape reaches it.
    void GrabKeyboardOnceShown();
    // Selection values and the band are in device pixels.
    QPointF DevicePosition(const QMouseEvent* event, DevicePointerEvents::Kind kind) const;
    void RepaintBand(const QRegion& devicePixels);
    void CaptureSelection(float x, float y);

    AreaCaptureHost& host_;
    Picture picture_;
    QImage frozen_;  // the picture's pixels, read in place
    SelectionState selection_;
    SelectionState selectionAtStart_;  // what a cancelled selection goes back to
    DevicePointerEvents pointerEvents_;
    bool bandShown_ = false;  // a band from the anchor to (LastX, LastY) is on screen
    bool capturing_ = false;  // the release handler is running
    bool leftPressed_ = false;  // a left press began a selection not yet released
    bool showMainWhenHidden_ = false;  // closed while shown: the main window comes back
};

}  // namespace qsc
