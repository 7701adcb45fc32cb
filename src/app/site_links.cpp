/*
 * Derives page addresses, the host name and the support address from one build-time root, so they
 * change together. The label shows that host and turns a left press followed by a release inside
 * it into a Click signal; it opens nothing itself.
 */
#include "app/site_links.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

#include "platform/raster/color.h"
#include "platform/system_colors.h"

namespace qsc {

QString SiteRoot() { return QStringLiteral(QSC_SITE_ROOT); }

QString HelpPageUrl() { return SiteRoot() + "/index.php?option=com_content&view=article&id=46&Itemid=37"; }
QString HomePageUrl() { return SiteRoot() + "/"; }
QString RegisterPageUrl() { return SiteRoot() + "/index.php?option=com_user&task=register"; }
QString DonatePageUrl() { return SiteRoot() + "/index.php?option=com_content&view=article&id=48&Itemid=54"; }

QString SiteHost() { return QUrl(SiteRoot()).host(); }

QString SupportAddress() {
    QString domain = SiteHost();
    if (domain.startsWith(QLatin1String("www."))) domain.remove(0, 4);
    return QStringLiteral("help@") + domain;
}

SiteLinkLabel::SiteLinkLabel(QWidget* parent) : QLabel(QStringLiteral(" ") + SiteHost(), parent) {
    setObjectName(QStringLiteral("Label20"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    setFont(font);
    setAutoFillBackground(false);
    QPalette colours = palette();
    // The colour is read once, at construction.
    colours.setColor(QPalette::WindowText, ToQColor(GetSysColor(COLOR_HIGHLIGHT)));
    setPalette(colours);
    // Inside a toolbar a label would take the button text's role.
    setForegroundRole(QPalette::WindowText);
    // The hand's hot spot is its fingertip.
    setCursor(QCursor(QPixmap(QStringLiteral(":/pictures/hand-cursor.png")), 10, 0));
}

// The label takes the press itself, so that its release comes back to it.
void SiteLinkLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button clears the flag, so a left click counts only if the latest press was
    // the left one.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void SiteLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing outside the label cancels the click; both rect() and position() are in the label's
    // own coordinates.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Reset before the signal, so slots run with the press already finished.
    pressed_ = false;
    event->accept();
    if (click) emit Click();
}

}  // namespace qsc
