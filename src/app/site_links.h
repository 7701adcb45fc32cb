#pragma once
// Addresses of the product web site's pages. The scheme and host are one
// build setting (QSC_SITE_ROOT); the paths and queries are sent as they stand.
#include <QString>

namespace qsc {

QString SiteRoot();         // scheme and host, e.g. "https://www.example.com"
QString HelpPageUrl();      // the help page
QString HomePageUrl();      // the site root
QString RegisterPageUrl();  // the free sign-up page
QString DonatePageUrl();    // the donation page

}  // namespace qsc
