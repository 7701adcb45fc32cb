#include "app/site_links.h"

namespace qsc {

QString SiteRoot() { return QStringLiteral(QSC_SITE_ROOT); }

QString HelpPageUrl() { return SiteRoot() + "/index.php?option=com_content&view=article&id=46&Itemid=37"; }
QString HomePageUrl() { return SiteRoot() + "/"; }
QString RegisterPageUrl() { return SiteRoot() + "/index.php?option=com_user&task=register"; }
QString DonatePageUrl() { return SiteRoot() + "/index.php?option=com_content&view=article&id=48&Itemid=54"; }

}  // namespace qsc
