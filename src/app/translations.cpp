/*
 * Looks up two translators for the default locale, the program's own and Qt's; each is installed
 * or deleted by itself, so a missing one does not stop the other.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qsc {

bool InstallTranslations(QCoreApplication& application) {
    const QLocale locale;
    auto* own = new QTranslator(&application);
    const bool found = own->load(locale, QStringLiteral("quenvaris-screen-capture"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n"));
    if (found) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Qt searches the translator installed last first, so this one is asked before the
        // program's own.
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    return found;
}

}  // namespace qsc
