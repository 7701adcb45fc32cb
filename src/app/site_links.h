#pragma once
// Addresses of the product web site's pages and the support e-mail address.
// The scheme and host are one build setting (QSC_SITE_ROOT); the paths and
// queries are sent as they stand. The program opens every page through
// SkinButton1's OpenLink.
#include <QString>

namespace qsc {

QString SiteRoot();         // scheme and host, e.g. "https://www.example.com"
QString HelpPageUrl();      // the help page
QString HomePageUrl();      // the site root
QString RegisterPageUrl();  // the free sign-up page
QString DonatePageUrl();    // the donation page
QString SiteHost();         // the site's host name, as labels show it
QString SupportAddress();   // "help@" and the site's domain (its host without "www.")

}  // namespace qsc
