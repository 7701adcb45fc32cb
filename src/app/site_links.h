#pragma once
// Addresses of the product web site's pages and the support e-mail address,
// and the label that shows the site's address as a link. The scheme and host
// are one build setting (QSC_SITE_ROOT); the paths and queries are sent as
// they stand. The program opens every page through SkinButton1's OpenLink.
#include <QLabel>
#include <QString>

namespace qsc {

QString SiteRoot();         // scheme and host, e.g. "https://www.example.com"
QString HelpPageUrl();      // the help page
QString HomePageUrl();      // the site root
QString RegisterPageUrl();  // the free sign-up page
QString DonatePageUrl();    // the donation page
QString SiteHost();         // the site's host name, as labels show it
QString SupportAddress();   // "help@" and the site's domain (its host without "www.")

// Label20, the site's address (one space, then the host) as a link: Arial
// 12 pt bold italic underlined in the system highlight colour on a
// transparent background, with the program's own 32 x 32 hand over it. A
// click (a left press and its release over the label) raises Click; the
// window that shows the label opens the home page for it.
class SiteLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit SiteLinkLabel(QWidget* parent);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace qsc
