#pragma once
// AboutPanel (m_About): the control's credits panel. A hidden child of the
// control until SkinButton::About makes it a top-level, always-on-top window
// with a caption bar, a sizing border and a minimise button. A press anywhere
// on it shows the close button pressed; a click hides it.
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "platform/raster/surface.h"

namespace qsc {

class SkinButton;

// Window style bits, as the control records them in AboutPanelStyle.
inline constexpr int32_t kPanelChildStyle = 0x40000000;   // a child window
inline constexpr int32_t kPanelWindowStyle = 0x00C60000;  // caption, sizing border, minimise box

class AboutPanel : public QWidget {
    Q_OBJECT
public:
    explicit AboutPanel(SkinButton& owner);

    // The window style: kPanelChildStyle until ShowAsWindow, then the
    // given base style plus kPanelWindowStyle.
    int32_t WindowStyle() const { return style_; }

    // Shows the panel as a top-level, always-on-top window with the caption
    // "About SkinButton " and the control's version. Its outer position and size stay as they
    // were, the position now counting from the screen's top-left corner; the
    // caption bar and border take their room from the drawing area.
    void ShowAsWindow(int32_t baseStyle);

    // What the panel shows.
    const Surface& Face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The paint notice: the whole face again, close button raised.
    void PaintNotice();
    // Once the window manager's frame is known, the drawing area shrinks so
    // that the frame covers the outer rectangle the panel had as a child.
    void KeepOuterSize();

    Surface face_;
    const QString version_;
    int32_t style_ = kPanelChildStyle;
    static constexpr int kFramePolls = 40;  // 2 s of looking for the frame
    QRect outerRect_;
    bool outerSizePending_ = false;
    QTimer frameTimer_;
    int framePolls_ = 0;
    bool leftPressed_ = false;
};

}  // namespace qsc
