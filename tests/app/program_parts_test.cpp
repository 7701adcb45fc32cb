// Where the program finds its parts (the window module, the clipboard
// keeper): beside its own file, or in the library folder relative to it;
// when its own file is unknown, only in the folder it was installed to.
// Never relative to the current folder, where another user may have put a
// file of the same name.
#include "app/program_parts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace qsc {
namespace {

constexpr auto kPart = "quenvaris-test-part";

void Touch(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The canonical path of a found part (empty when none was found), so that
// "bin/../lib" and "lib" compare equal.
QString Canonical(const std::string& path) {
    return path.empty() ? QString() : QFileInfo(QString::fromStdString(path)).canonicalFilePath();
}

// Where copies of the part lie in a case.
enum Places : unsigned {
    kBeside = 1,            // next to the program's own file
    kLibraryFolder = 2,     // in the library folder relative to the program's own folder
    kInstalled = 4,         // in the folder the program was installed to
    kCurrentFolder = 8,     // in the current folder
    kBesideCurrent = 16,    // in the library folder relative to the current folder
};

TEST(ProgramParts, FoundBesideTheProgramOrWhereItWasInstalledNeverThroughTheCurrentFolder) {
    enum class Own { Known, Unknown, Relative };
    enum class Expect { Beside, LibraryFolder, Installed, Nothing };
    const struct {
        const char* what;
        Own own;
        bool installedFolderAbsolute;
        unsigned places;
        Expect expect;
    } cases[] = {
        {"a build: the part beside the program", Own::Known, true, kBeside | kInstalled, Expect::Beside},
        {"installed: the part in the library folder", Own::Known, true, kLibraryFolder | kInstalled,
         Expect::LibraryFolder},
        {"beside the program wins over the library folder", Own::Known, true, kBeside | kLibraryFolder,
         Expect::Beside},
        {"own file known, the part missing", Own::Known, true, kInstalled | kCurrentFolder | kBesideCurrent,
         Expect::Nothing},
        {"own file unknown: the installed part", Own::Unknown, true, kInstalled, Expect::Installed},
        {"own file unknown: the installed part, not the planted ones", Own::Unknown, true,
         kInstalled | kCurrentFolder | kBesideCurrent, Expect::Installed},
        {"own file unknown, not installed: planted parts are not taken", Own::Unknown, true,
         kCurrentFolder | kBesideCurrent, Expect::Nothing},
        {"a relative own path counts as unknown", Own::Relative, true,
         kInstalled | kCurrentFolder | kBesideCurrent, Expect::Installed},
        {"a relative own path, not installed", Own::Relative, true, kCurrentFolder | kBesideCurrent,
         Expect::Nothing},
        {"a relative installed folder is not looked in", Own::Unknown, false, kCurrentFolder | kBesideCurrent,
         Expect::Nothing},
    };
    const QString startFolder = QDir::currentPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString bin = root.filePath(QStringLiteral("prefix/bin"));
        const QString library = QDir::cleanPath(bin + QLatin1Char('/') + QLatin1String(kPartsFolderFromProgram));
        const QString installed = root.filePath(QStringLiteral("installed/lib/parts"));
        const QString current = root.filePath(QStringLiteral("somewhere/current"));
        const QString besideCurrent =
            QDir::cleanPath(current + QLatin1Char('/') + QLatin1String(kPartsFolderFromProgram));
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(QDir().mkpath(current));
        const QString name = QLatin1String(kPart);
        if (c.places & kBeside) Touch(bin + QLatin1Char('/') + name);
        if (c.places & kLibraryFolder) Touch(library + QLatin1Char('/') + name);
        if (c.places & kInstalled) Touch(installed + QLatin1Char('/') + name);
        if (c.places & kCurrentFolder) Touch(current + QLatin1Char('/') + name);
        if (c.places & kBesideCurrent) Touch(besideCurrent + QLatin1Char('/') + name);

        std::string own;
        if (c.own == Own::Known) own = (bin + QStringLiteral("/quenvaris-screen-capture")).toStdString();
        if (c.own == Own::Relative) own = "quenvaris-screen-capture";
        // Seen from the current folder, the installed folder's relative name
        // leads to the part planted beside it.
        const std::string installedFolder =
            c.installedFolderAbsolute ? installed.toStdString() : std::string(kPartsFolderFromProgram);

        ASSERT_TRUE(QDir::setCurrent(current));
        const std::string found = FindProgramPart(kPart, own, installedFolder);
        ASSERT_TRUE(QDir::setCurrent(startFolder));

        QString expected;
        if (c.expect == Expect::Beside) expected = bin + QLatin1Char('/') + name;
        if (c.expect == Expect::LibraryFolder) expected = library + QLatin1Char('/') + name;
        if (c.expect == Expect::Installed) expected = installed + QLatin1Char('/') + name;
        if (!expected.isEmpty()) expected = QFileInfo(expected).canonicalFilePath();
        EXPECT_EQ(Canonical(found), expected) << "found: " << found;
        EXPECT_TRUE(found.empty() || found.front() == '/') << "a part is never named relative to a folder: " << found;
    }
}

TEST(ProgramParts, TheInstalledFolderIsAnAbsolutePathThatEndsInTheLibraryFolder) {
    const std::string installed = kInstalledPartsFolder;
    const std::string fromProgram = kPartsFolderFromProgram;
    ASSERT_FALSE(installed.empty());
    EXPECT_EQ(installed.front(), '/');
    const std::string last = fromProgram.substr(fromProgram.rfind('/') + 1);
    EXPECT_EQ(installed.substr(installed.rfind('/') + 1), last);
}

}  // namespace
}  // namespace qsc
