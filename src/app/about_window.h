#pragma once
// AboutWindow: the About window, which is also the start-up splash. A borderless
// panel out of the task bar, shaped like its picture's rounded frame (the
// desktop shows beside the corners), centred on the screen, with the product's name,
// a picture, the support address, the site's address (a click opens the site)
// and a request for donations. A timer closes it 4000 ms after it was created
// and shows the main window.
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

class QLabel;
class QTimer;

namespace qsc {

class SiteLinkLabel;
class SkinButton;

// The shape of a framed panel picture, in its pixels: each row from the first
// to the last pixel that is at least half of the way from the colour outside
// the frame (the top-left pixel's) to the frame's colour. The corners outside
// a rounded frame are left out; a picture without them gives its rectangle.
QRegion PanelShape(const QImage& panel, QRgb frame);

// What the About window needs from the program.
class AboutWindowHost {
public:
    virtual ~AboutWindowHost() = default;
    // The main window's SkinButton1, through which links open; the main
    // window is made (hidden) when it does not exist yet.
    virtual SkinButton& LinkButton() = 0;
    // Shows the main window, or brings it forward when it is visible.
    virtual void ShowMainWindow() = 0;
};

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // The window starts hidden; closeTimer runs from here.
    explicit AboutWindow(AboutWindowHost& host);

    // closeTimer's tick: hide, close (the window deletes itself), show the main window.
    void CloseAfterShownTime();
    // A click on the site's address: opens the site's home page.
    void SiteLabelClick();

    QTimer* closeTimer = nullptr;
    QLabel* picture = nullptr;
    QLabel* productName = nullptr;
    QLabel* supportAddress = nullptr;
    SiteLinkLabel* siteLink = nullptr;  // Label20
    QLabel* donationRequest = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CentreOnScreen();

    AboutWindowHost& host_;
    QPixmap background_;
};

}  // namespace qsc
