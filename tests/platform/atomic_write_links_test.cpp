// Symbolic links on the way to a saved file: in a folder that every user may
// write to and that is sticky (/tmp), another user's link is never followed
// (it could point at this user's files, or into a folder the other user
// reads); this user's links, the folder owner's, and links in folders of
// other kinds are followed as before. A loop of links is refused.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/image_io/atomic_write.h"
#include "support/file_contents.h"

namespace qsc {
namespace {

using test::ReadAll;
using test::WriteRaw;

constexpr uid_t kOtherUser = 65534;
constexpr uid_t kFolderOwner = 4321;

bool IsLink(const QString& path) {
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

enum class LinkTo {
    File,         // -o shared/shot.bmp, a link to an existing file
    NewFile,      // -o shared/shot.bmp, a link to a name that does not exist yet
    Folder,       // -o shared/dir/shot.bmp, dir a link to a folder
};

TEST(AtomicWriteLinks, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "links of another user can only be made by root";
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        LinkTo linkTo;
        bool followed;
    } cases[] = {
        {"another user's link to a file, sticky shared folder", 01777, 0, kOtherUser, LinkTo::File, false},
        {"another user's link to a new name, sticky shared folder", 01777, 0, kOtherUser, LinkTo::NewFile, false},
        {"another user's link to a folder, sticky shared folder", 01777, 0, kOtherUser, LinkTo::Folder, false},
        {"another user's link, sticky shared folder of a third", 01777, kFolderOwner, kOtherUser, LinkTo::File, false},
        {"this user's link, sticky shared folder", 01777, kFolderOwner, 0, LinkTo::File, true},
        {"this user's link to a folder, sticky shared folder", 01777, kFolderOwner, 0, LinkTo::Folder, true},
        {"the folder owner's link, sticky shared folder", 01777, kFolderOwner, kFolderOwner, LinkTo::File, true},
        {"the folder owner's link to a new name", 01777, kFolderOwner, kFolderOwner, LinkTo::NewFile, true},
        {"another user's link, shared folder without sticky bit", 0777, 0, kOtherUser, LinkTo::File, true},
        {"another user's link, sticky folder only its owner writes", 01755, 0, kOtherUser, LinkTo::File, true},
    };
    QTemporaryDir base;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shared = base.filePath(QStringLiteral("shared%1").arg(n));
        const QString aside = base.filePath(QStringLiteral("aside%1").arg(n));  // where the link points
        ++n;
        ASSERT_TRUE(QDir().mkdir(shared));
        ASSERT_TRUE(QDir().mkdir(aside));
        const QString victim = aside + QStringLiteral("/important.txt");
        WriteRaw(victim, "precious");
        QString linkPath = shared + QStringLiteral("/shot.bmp");
        QString linkTarget = victim;
        QString output = linkPath;
        QString landed = victim;  // where the picture lands when the link is followed
        if (c.linkTo == LinkTo::NewFile) landed = linkTarget = aside + QStringLiteral("/new.bmp");
        if (c.linkTo == LinkTo::Folder) {
            linkPath = shared + QStringLiteral("/dir");
            linkTarget = aside;
            output = linkPath + QStringLiteral("/shot.bmp");
            landed = aside + QStringLiteral("/shot.bmp");
        }
        const QByteArray link = QFile::encodeName(linkPath);
        ASSERT_EQ(symlink(QFile::encodeName(linkTarget).constData(), link.constData()), 0);
        ASSERT_EQ(lchown(link.constData(), c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(chown(QFile::encodeName(shared).constData(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), c.folderMode), 0);

        const QStringList asideBefore = Entries(aside);
        const QString error = WriteFileAtomically(output, "picture");
        EXPECT_TRUE(IsLink(linkPath)) << "the link itself stays";
        if (c.followed) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(ReadAll(landed), QByteArray("picture"));
        } else {
            EXPECT_TRUE(error.contains(QStringLiteral("symbolic link"))) << error.toStdString();
            EXPECT_EQ(ReadAll(victim), QByteArray("precious"));
            EXPECT_EQ(Entries(aside), asideBefore) << "nothing lands where the link points";
            EXPECT_EQ(Entries(shared).size(), 1) << "nothing is left in the shared folder";
        }
    }
}

TEST(AtomicWriteLinks, ALoopOfLinksIsRefusedAndLeftAsItIs) {
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.bmp"));
    const QString b = dir.filePath(QStringLiteral("b.bmp"));
    const QString self = dir.filePath(QStringLiteral("self.bmp"));
    ASSERT_EQ(symlink("b.bmp", QFile::encodeName(a).constData()), 0);
    ASSERT_EQ(symlink("a.bmp", QFile::encodeName(b).constData()), 0);
    ASSERT_EQ(symlink("self.bmp", QFile::encodeName(self).constData()), 0);
    for (const QString& path : {a, self, dir.filePath(QStringLiteral("a.bmp/inside.bmp"))}) {
        const QString error = WriteFileAtomically(path, "picture");
        EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ELOOP)))) << error.toStdString();
    }
    EXPECT_TRUE(IsLink(a));
    EXPECT_TRUE(IsLink(b));
    EXPECT_TRUE(IsLink(self));
    EXPECT_EQ(Entries(dir.path()).size(), 3);
}

}  // namespace
}  // namespace qsc
