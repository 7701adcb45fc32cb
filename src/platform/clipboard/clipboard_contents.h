#pragma once
// The contents the command line hands the clipboard keeper, and the keeper's
// hold on them. The command line writes them into an anonymous file and
// seals it (nothing may write it or change its size after); the keeper maps
// that file and serves the very pages it was written into, so the contents
// are in memory once, never copied beside themselves. Whatever else comes on
// the keeper's standard input (a pipe, a file that may still change under a
// mapping) is read into memory of its own.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qsc {

// A new anonymous file for the contents, closed on exec; -1 (errno set) when
// none can be made.
int CreateContentsFile();
// Seals the written file against any further write and any change of size;
// false (errno set) when it cannot be sealed.
bool SealContentsFile(int fd);

class ClipboardContents {
public:
    // The contents from the descriptor, to its end (a sealed contents file
    // from its start); nullopt (errno set) when they cannot be read. The
    // descriptor may be closed after.
    static std::optional<ClipboardContents> Read(int fd);

    ClipboardContents(ClipboardContents&& other) noexcept;
    ClipboardContents& operator=(ClipboardContents&& other) noexcept;
    ClipboardContents(const ClipboardContents&) = delete;
    ClipboardContents& operator=(const ClipboardContents&) = delete;
    ~ClipboardContents();

    std::span<const uint8_t> Bytes() const;
    // True when the bytes are a sealed contents file's own pages.
    bool Mapped() const { return mapped_ != nullptr; }

private:
    ClipboardContents() = default;
    void Unmap();

    const uint8_t* mapped_ = nullptr;
    size_t mappedSize_ = 0;
    std::vector<uint8_t> copy_;
};

}  // namespace qsc
