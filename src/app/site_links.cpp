#include "app/site_links.h"

#include <QUrl>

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

}  // namespace qsc
