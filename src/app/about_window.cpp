#include "app/about_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTransform>

#include "app/site_links.h"
#include "app/twips_rect.h"
#include "button/skin_button.h"
#include "platform/raster/color.h"
#include "platform/screen/units.h"
#include "platform/screen/window_placement.h"
#include "platform/system_colors.h"
#include "platform/window_manager_hints.h"

namespace qsc {

namespace {

constexpr int kShownForMs = 4000;

// How long the window stays: 4000 ms, or QSC_TEST_SPLASH_MS milliseconds when
// that is set to a positive number. The end-to-end tests look at the window
// itself at leisure that way, on a machine too loaded to do it within 4 s;
// they check the real 4 s in a run of their own.
int ShownForMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("QSC_TEST_SPLASH_MS", &ok);
    return ok && ms > 0 ? ms : kShownForMs;
}
// The background picture's thin frame, 0x743C00.
constexpr QRgb kFrameColour = qRgb(0, 60, 116);

QFont ArialFont(double points, bool boldItalic) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

// A label with a transparent background in the system highlight colour,
// wrapping its text at the label's width.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(GetSysColor(COLOR_HIGHLIGHT)));
    label->setPalette(palette);
    return label;
}

}  // namespace

QRegion PanelShape(const QImage& panel, QRgb frame) {
    if (panel.isNull()) return QRegion();
    const QRgb outside = panel.pixel(0, 0);
    const int dr = qRed(frame) - qRed(outside), dg = qGreen(frame) - qGreen(outside),
              db = qBlue(frame) - qBlue(outside);
    const int reach = dr * dr + dg * dg + db * db;
    if (reach == 0) return QRegion(panel.rect());
    // How far a pixel lies from the outside colour towards the frame's,
    // compared with half the way: twice its projection against the whole.
    const auto framed = [&](QRgb p) {
        const int along = (qRed(p) - qRed(outside)) * dr + (qGreen(p) - qGreen(outside)) * dg +
                          (qBlue(p) - qBlue(outside)) * db;
        return 2 * along >= reach;
    };
    QRegion shape;
    for (int y = 0; y < panel.height(); ++y) {
        int left = 0, right = panel.width() - 1;
        while (left <= right && !framed(panel.pixel(left, y))) ++left;
        while (right >= left && !framed(panel.pixel(right, y))) --right;
        if (left <= right) shape += QRect(left, y, right - left + 1, 1);
    }
    return shape;
}

AboutWindow::AboutWindow(AboutWindowHost& host)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      host_(host),
      background_(QStringLiteral(":/pictures/about-background.png")) {
    setObjectName(QStringLiteral("frmabout"));
    setWindowTitle(QStringLiteral("Form2"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app-icon.svg")));
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's closing ends the program, not this window's.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A fixed size: a tiling desktop floats the panel instead of stretching
    // it over a whole tile.
    setFixedSize(TwipsRect(0, 0, 7725, 3255).size());
    // The picture's rounded corners: the window takes the shape of its frame,
    // so the desktop shows beside the corners, however the desktop is drawn.
    QImage panel = background_.toImage().convertToFormat(QImage::Format_RGB32);
    QRegion shape = PanelShape(panel, kFrameColour);
    if (!panel.isNull()) {
        // What is cut away takes the frame's colour: scaled up for a larger
        // interface, the frame's edge then blends with itself, not with a
        // light fringe of the cut-away corners.
        QPainter recolour(&panel);
        for (const QRect& cut : QRegion(panel.rect()) - shape) recolour.fillRect(cut, QColor(kFrameColour));
        recolour.end();
        background_ = QPixmap::fromImage(panel);
    }
    if (!panel.isNull() && panel.size() != size()) {
        shape = QTransform::fromScale(double(width()) / panel.width(), double(height()) / panel.height()).map(shape);
    }
    setMask(shape);

    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(TwipsRect(960, 480, 1230, 945));
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/about-camera.jpg")));
    picture->setScaledContents(true);

    productName = MakeLabel(this, "Label18", QStringLiteral("Quenvaris Screen Capture"),
                        TwipsRect(2760, 480, 4095, 495), ArialFont(15.75, true));
    supportAddress = MakeLabel(this, "Label21", SupportAddress(), TwipsRect(3960, 960, 2775, 375), ArialFont(12, true));
    siteLink = new SiteLinkLabel(this);
    siteLink->setGeometry(TwipsRect(3720, 1320, 3015, 375));
    siteLink->setWordWrap(true);
    siteLink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(siteLink, &SiteLinkLabel::Click, this, &AboutWindow::SiteLabelClick);
    donationRequest = MakeLabel(this, "Label2", tr("Please donate. This will help us to keep the software free."),
                       TwipsRect(3240, 1800, 3615, 495), ArialFont(9, false));
    donationRequest->setCursor(Qt::ArrowCursor);

    CentreOnScreen();
    LeaveOutOfTaskBar(*this);

    closeTimer = new QTimer(this);
    closeTimer->setObjectName(QStringLiteral("Timer1"));
    closeTimer->setSingleShot(true);
    closeTimer->setInterval(ShownForMs());
    connect(closeTimer, &QTimer::timeout, this, &AboutWindow::CloseAfterShownTime);
    closeTimer->start();
}

void AboutWindow::CentreOnScreen() { PlaceOnScreen(*this); }

void AboutWindow::CloseAfterShownTime() {
    hide();
    close();
    host_.ShowMainWindow();
}

void AboutWindow::SiteLabelClick() { host_.LinkButton().OpenLink(HomePageUrl()); }

void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), background_);
}

}  // namespace qsc
