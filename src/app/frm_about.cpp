/*
 * Builds a frameless splash window that stays up for about four seconds and then hands over to the
 * main window. The constructor lays out the picture, labels and link at fixed places given in
 * twips, centres the window and starts a one-shot timer. When that fires, the window hides and
 * closes itself, and the host shows the main window. A click on the link goes to the host too,
 * whose link button opens the home page, so the host must still exist whenever the timer or a
 * click arrives.
 */
#include "app/frm_about.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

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

constexpr int kTimer1IntervalMs = 4000;

// One flag sets both styles: the name and address labels pass true for bold italic, the donation
// line false for plain text.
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

frmabout::frmabout(AboutWindowHost& host)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      host_(host),
      background_(QStringLiteral(":/pictures/about-background.png")) {
    setObjectName(QStringLiteral("frmabout"));
    setWindowTitle(QStringLiteral("Form2"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/app-icon.svg")));
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's closing ends the program, not this window's.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Twips are 1/1440 inch, so at 96 dpi 15 of them make a pixel and the window is 515 by 217
    // pixels.
    resize(TwipsRect(0, 0, 7725, 3255).size());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwipsRect(960, 480, 1230, 945));
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/about-camera.jpg")));
    // Stretches the picture over the label's whole rectangle, whatever its own proportions.
    Image1->setScaledContents(true);

    Label18 = MakeLabel(this, "Label18", QStringLiteral("Quenvaris Screen Capture"),
                        TwipsRect(2760, 480, 4095, 495), ArialFont(15.75, true));
    Label21 = MakeLabel(this, "Label21", SupportAddress(), TwipsRect(3960, 960, 2775, 375), ArialFont(12, true));
    siteLabel = new SiteLinkLabel(this);
    siteLabel->setGeometry(TwipsRect(3720, 1320, 3015, 375));
    siteLabel->setWordWrap(true);
    siteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(siteLabel, &SiteLinkLabel::Click, this, &frmabout::SiteLabelClick);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Please donate. This will help us to keep the software free."),
                       TwipsRect(3240, 1800, 3615, 495), ArialFont(9, false));
    Label2->setCursor(Qt::ArrowCursor);

    CentreOnScreen();
    LeaveOutOfTaskBar(*this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(kTimer1IntervalMs);
    connect(Timer1, &QTimer::timeout, this, &frmabout::Timer1Timer);
    // The four seconds run from construction, not from the first show, and end only while an event
    // loop is running.
    Timer1->start();
}

void frmabout::CentreOnScreen() { PlaceOnScreen(*this); }

void frmabout::Timer1Timer() {
    hide();
    // With WA_DeleteOnClose, close() only schedules the deletion, so host_ can still be used in
    // the next statement.
    close();
    host_.ShowMainWindow();
}

void frmabout::SiteLabelClick() { host_.LinkButton().OpenLink(HomePageUrl()); }

void frmabout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), background_);
}

}  // namespace qsc
