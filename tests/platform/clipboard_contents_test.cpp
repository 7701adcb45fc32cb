// The contents the clipboard keeper serves, read from its standard input: a
// contents file sealed by the command line is mapped (the keeper serves the
// pages it was written into, no copy of its own beside them) and stays after
// its descriptor closes; a file without all the seals, a plain file and a
// pipe, any of which could change under a mapping, are read into memory.
// Each gives exactly the bytes written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <QTemporaryFile>

#include <algorithm>
#include <vector>

#include "platform/clipboard/clipboard_contents.h"

namespace qsc {
namespace {

enum class Source { SealedFile, FileSealedAgainstShrinkingOnly, UnsealedFile, PlainFile, Pipe };

struct ContentsCase {
    const char* name;
    Source source;
    size_t size;
    bool mapped;
};

class KeeperContents : public testing::TestWithParam<ContentsCase> {};

void WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        ASSERT_GT(n, 0);
        written += static_cast<size_t>(n);
    }
}

TEST_P(KeeperContents, GiveTheBytesWritten) {
    const ContentsCase& c = GetParam();
    std::vector<uint8_t> bytes(c.size);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    QTemporaryFile plain;
    int fd = -1;
    switch (c.source) {
    case Source::SealedFile:
    case Source::FileSealedAgainstShrinkingOnly:
    case Source::UnsealedFile:
        fd = CreateContentsFile();
        ASSERT_GE(fd, 0);
        WriteAll(fd, bytes);
        if (c.source == Source::SealedFile) {
            ASSERT_TRUE(SealContentsFile(fd));
        }
        if (c.source == Source::FileSealedAgainstShrinkingOnly) {
            ASSERT_EQ(fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK), 0);
        }
        ASSERT_EQ(lseek(fd, 0, SEEK_SET), 0);
        break;
    case Source::PlainFile:
        ASSERT_TRUE(plain.open());
        plain.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        plain.flush();
        fd = open(plain.fileName().toLocal8Bit().constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        break;
    case Source::Pipe: {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        WriteAll(ends[1], bytes);  // fits into the pipe's buffer
        close(ends[1]);
        fd = ends[0];
        break;
    }
    }
    std::optional<ClipboardContents> contents = ClipboardContents::Read(fd);
    close(fd);
    ASSERT_TRUE(contents.has_value());
    EXPECT_EQ(contents->Mapped(), c.mapped);
    const std::span<const uint8_t> read = contents->Bytes();
    EXPECT_TRUE(std::vector<uint8_t>(read.begin(), read.end()) == bytes) << read.size() << " bytes of " << bytes.size();
    // The contents outlive their descriptor, and move with their holder.
    const ClipboardContents moved = std::move(*contents);
    EXPECT_EQ(moved.Bytes().size(), bytes.size());
    EXPECT_TRUE(std::equal(moved.Bytes().begin(), moved.Bytes().end(), bytes.begin(), bytes.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, KeeperContents,
    testing::Values(ContentsCase{"sealed_file", Source::SealedFile, 3 * 65536 + 17, true},
                    ContentsCase{"sealed_empty_file", Source::SealedFile, 0, false},
                    ContentsCase{"file_sealed_against_shrinking_only", Source::FileSealedAgainstShrinkingOnly, 4096,
                                 false},
                    ContentsCase{"unsealed_file", Source::UnsealedFile, 70000, false},
                    ContentsCase{"plain_file", Source::PlainFile, 70000, false},
                    ContentsCase{"pipe", Source::Pipe, 4000, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Once sealed, the contents file can neither be written nor change its size.
TEST(KeeperContents, ASealedFileCannotChange) {
    const int fd = CreateContentsFile();
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "picture", 7), 7);
    ASSERT_TRUE(SealContentsFile(fd));
    EXPECT_EQ(write(fd, "x", 1), -1);
    EXPECT_NE(ftruncate(fd, 3), 0);
    EXPECT_NE(ftruncate(fd, 100), 0);
    EXPECT_NE(fcntl(fd, F_ADD_SEALS, 0), 0) << "no seal can be taken off or added either";
    close(fd);
}

}  // namespace
}  // namespace qsc
