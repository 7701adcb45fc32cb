#pragma once
// The command line's texts in the user's language: each is marked with
// QT_TRANSLATE_NOOP("qsc::CommandLine", ...) for lupdate and looked up here
// once the application's translators are installed (translations.h).
#include <QCoreApplication>
#include <QString>

namespace qsc {

inline QString CommandLineText(const char* text) { return QCoreApplication::translate("qsc::CommandLine", text); }

}  // namespace qsc
