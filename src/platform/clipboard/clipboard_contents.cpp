/*
 * Takes a descriptor's bytes either by mapping a fully sealed file or by reading into a vector,
 * and hands out both as one span. Read chooses between the two, and a non-null mapped_ records
 * that the mapping was taken. The object owns whichever storage it uses, so a span from Bytes must
 * not be used after the object is destroyed or assigned to.
 */
#include "platform/clipboard/clipboard_contents.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace qsc {

namespace {

// What makes a file safe to map and serve: its bytes can no longer change,
// nor can it shrink under the mapping (which would end the keeper with
// SIGBUS), nor can a seal be taken off.
constexpr int kContentsSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

bool ReadToEnd(int fd, std::vector<uint8_t>& bytes) {
    struct stat file {};
    // A plain file says how much is coming.
    if (fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_size > 0)
        bytes.reserve(static_cast<size_t>(file.st_size));
    // The size reserved above is only a hint: the loop runs until read returns 0, so a pipe or a
    // file that has grown is still taken to its end.
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

}  // namespace

int CreateContentsFile() { return memfd_create("qsc-clipboard", MFD_CLOEXEC | MFD_ALLOW_SEALING); }

bool SealContentsFile(int fd) { return fcntl(fd, F_ADD_SEALS, kContentsSeals) == 0; }

std::optional<ClipboardContents> ClipboardContents::Read(int fd) {
    ClipboardContents contents;
    const int seals = fcntl(fd, F_GET_SEALS);
    struct stat file {};
    // F_GET_SEALS gives -1 for a pipe, and -1 has every bit set, so the mask test alone would
    // accept it. An empty file goes on to the read below, since mmap refuses a length of 0.
    if (seals >= 0 && (seals & kContentsSeals) == kContentsSeals && fstat(fd, &file) == 0 && file.st_size > 0) {
        void* pages = mmap(nullptr, static_cast<size_t>(file.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (pages != MAP_FAILED) {
            contents.mapped_ = static_cast<const uint8_t*>(pages);
            contents.mappedSize_ = static_cast<size_t>(file.st_size);
            return contents;
        }
    }
    if (!ReadToEnd(fd, contents.copy_)) return std::nullopt;
    return contents;
}

// Clearing the source's pointer leaves one owner, so the pages are unmapped once.
ClipboardContents::ClipboardContents(ClipboardContents&& other) noexcept
    : mapped_(std::exchange(other.mapped_, nullptr)),
      mappedSize_(std::exchange(other.mappedSize_, 0)),
      copy_(std::move(other.copy_)) {}

ClipboardContents& ClipboardContents::operator=(ClipboardContents&& other) noexcept {
    if (this != &other) {
        // The old mapping must go before its address and size are overwritten, as munmap needs
        // both.
        Unmap();
        mapped_ = std::exchange(other.mapped_, nullptr);
        mappedSize_ = std::exchange(other.mappedSize_, 0);
        copy_ = std::move(other.copy_);
    }
    return *this;
}

ClipboardContents::~ClipboardContents() { Unmap(); }

void ClipboardContents::Unmap() {
    if (mapped_ != nullptr) munmap(const_cast<uint8_t*>(mapped_), mappedSize_);
    mapped_ = nullptr;
    mappedSize_ = 0;
}

std::span<const uint8_t> ClipboardContents::Bytes() const {
    if (mapped_ != nullptr) return {mapped_, mappedSize_};
    return {copy_.data(), copy_.size()};
}

}  // namespace qsc
