#pragma once
// The user's language: the program's own texts (compiled in from
// translations/*.ts) and Qt's (standard buttons and dialogs, from Qt's
// translations folder), chosen by the locale (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG). English, the language the texts are written in, needs neither.
class QCoreApplication;

namespace qsc {

// Installs the translators for QLocale() into the application (they live as
// long as it does). Returns whether the program's own translation was found.
bool InstallTranslations(QCoreApplication& application);

}  // namespace qsc
