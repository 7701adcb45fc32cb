// The names a file is saved under: exactly the bytes given, up to the file
// system's longest name, and, for a write that must not replace anything,
// the first free numbered name, claimed in one step even when several
// processes write at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/image_io/atomic_write.h"
#include "platform/image_io/native_file_name.h"
#include "support/file_contents.h"

namespace qsc {
namespace {

using test::ReadAll;

// Hidden and system entries are listed as well, so a temporary file left behind under a dot name
// would raise the counts the tests below compare against.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST(AtomicWriteNames, NumbersGoBeforeTheLastExtension) {
    // Number 1 leaves the name as it is; from 2 on, "-N" goes in before the last dot, so a.tar.bmp
    // with 12 becomes a.tar-12.bmp. A dot at the very start begins no extension, so .hidden takes
    // its number at the end, while a dot at the very end still counts and stays last.
    const struct {
        const char* name;
        int number;
        const char* numbered;
    } cases[] = {
        {"capture.bmp", 1, "capture.bmp"},   {"capture.bmp", 2, "capture-2.bmp"},
        {"a.tar.bmp", 12, "a.tar-12.bmp"},   {"noextension", 3, "noextension-3"},
        {".hidden", 2, ".hidden-2"},         {"dotted.", 2, "dotted-2."},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberedName(c.name, c.number), QByteArray(c.numbered)) << c.name;
}

TEST(AtomicWriteNames, ATakenNameIsKeptAndTheNextFreeNumberUsed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("capture.bmp"));
    // Each file holds its own name as contents, so a replaced one shows up when read back. With 1,
    // 2 and 4 taken, the first write must fill the gap at 3, and the second, finding 3 and 4
    // taken, must go on to 5.
    for (const char* name : {"capture.bmp", "capture-2.bmp", "capture-4.bmp"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    ASSERT_EQ(WriteFileAtomically(path, "third", WhenNameTaken::Number), QString());
    ASSERT_EQ(WriteFileAtomically(path, "fifth", WhenNameTaken::Number), QString());
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("capture.bmp"))), QByteArray("capture.bmp"));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("capture-2.bmp"))), QByteArray("capture-2.bmp"));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("capture-3.bmp"))), QByteArray("third"));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("capture-4.bmp"))), QByteArray("capture-4.bmp"));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("capture-5.bmp"))), QByteArray("fifth"));
    EXPECT_EQ(Entries(dir.path()).size(), 5) << "no temporary file is left";
}

// Eight processes let go at once, all after the same name: eight files.
TEST(AtomicWriteNames, ProcessesWritingAtOnceNeverTakeTheSameName) {
    constexpr int kWriters = 8;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("capture.bmp"));
    // The pipe is a starting gate: nothing is ever written to it, and the children wait in read
    // until it reports end of file.
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t children[kWriters];
    for (int i = 0; i < kWriters; ++i) {
        children[i] = fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            // End of file comes only once every copy of the write end is closed. A child that kept
            // its inherited copy would hold itself and the others at the gate for good.
            close(start[1]);
            char byte = 0;
            while (read(start[0], &byte, 1) > 0) {
            }  // the parent closing its end lets every writer go
            // The first eight bytes, "writer " and one digit, tell the writers apart below; this
            // holds only while there are at most ten of them.
            const QByteArray contents = QByteArray("writer ") + QByteArray::number(i) + QByteArray(100000, 'x');
            // _exit leaves without running destructors, so a child does not delete the temporary
            // folder the parent and the other writers still use.
            _exit(WriteFileAtomically(path, contents, WhenNameTaken::Number).isEmpty() ? 0 : 1);
        }
    }
    close(start[0]);
    close(start[1]);
    // All writers are waited for before the folder is listed, so the count is of finished files.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    const QStringList names = Entries(dir.path());
    ASSERT_EQ(names.size(), kWriters) << names.join(QLatin1Char(' ')).toStdString();
    QSet<QByteArray> writers;
    // A set drops duplicates, so eight distinct prefixes in eight files mean no picture was lost
    // or written twice.
    for (const QString& name : names) writers.insert(ReadAll(dir.filePath(name)).left(8));
    EXPECT_EQ(writers.size(), kWriters) << "each file holds another writer's picture";
}

// A name of 255 bytes, the most a name may have, is written and replaced;
// one of 256 is refused with the system's reason.
TEST(AtomicWriteNames, NamesUpToTheLongestAllowedAreWritten) {
    QTemporaryDir dir;
    const QString tooLongText = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
    // Numbered with "-2", these lengths become 249, 252 and 257 bytes, so only the last goes past
    // the limit.
    for (const int length : {247, 250, 255}) {
        SCOPED_TRACE(length);
        const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".bmp");
        const QString path = dir.filePath(name);
        ASSERT_EQ(WriteFileAtomically(path, "first"), QString());
        ASSERT_EQ(WriteFileAtomically(path, "second"), QString());
        EXPECT_EQ(ReadAll(path), QByteArray("second"));
        // Numbered, the name grows by two bytes: past 255 that is said.
        const QString numbered = WriteFileAtomically(path, "third", WhenNameTaken::Number);
        if (length + 2 <= 255) EXPECT_EQ(numbered, QString());
        else EXPECT_TRUE(numbered.contains(tooLongText)) << numbered.toStdString();
        // The plain name goes so that only numbered files remain: 247 and 250 leave one each, 255
        // leaves none, hence the two counted at the end.
        QFile::remove(path);
    }
    // 252 letters and the four bytes of ".bmp" make 256, one too many.
    const QString tooLong = dir.filePath(QString(252, QLatin1Char('n')) + QStringLiteral(".bmp"));
    EXPECT_TRUE(WriteFileAtomically(tooLong, "x").contains(tooLongText));
    EXPECT_EQ(Entries(dir.path()).size(), 2) << "the two numbered files, and nothing else: "
                                             << Entries(dir.path()).join(QLatin1Char(' ')).toStdString();
}

TEST(AtomicWriteNames, ANameThatIsNotUtf8IsWrittenWithItsOwnBytes) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // The first two names are not valid UTF-8; the third is, and shows that ordinary names pass
    // the same way.
    for (const QByteArray& name : {QByteArray("caf\xe9.bmp"), QByteArray("\xff\xfe.png"), QByteArray("caf\xc3\xa9.bmp")}) {
        SCOPED_TRACE(name.toHex().constData());
        const QByteArray path = folder + '/' + name;
        ASSERT_EQ(WriteFileAtomically(FileNameFromNative(path), "picture"), QString());
        struct stat info {};
        // Asking the system with the raw bytes keeps Qt's name conversion out of the check; a name
        // changed on the way would not be found.
        EXPECT_EQ(stat(path.constData(), &info), 0) << "not written under the bytes given";
        EXPECT_EQ(info.st_size, 7);
        // Nothing else beside it (Qt's folder listing cannot show such names).
        int entries = 0;
        if (DIR* listing = opendir(folder.constData())) {
            while (const dirent* entry = readdir(listing))
                entries += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0;
            closedir(listing);
        }
        EXPECT_EQ(entries, 1);
        // Removed by its raw bytes, so the next name again starts from an empty folder and the
        // count of one holds.
        unlink(path.constData());
    }
}

}  // namespace
}  // namespace qsc
