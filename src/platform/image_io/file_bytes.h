#pragma once
// Random reads of single bytes from a file or buffer through a small window,
// so the outline of a large file can be walked without holding the file in
// memory. Reads past the end give 0; Has() tells whether bytes exist.
#include <QByteArray>
#include <QIODevice>

#include <cstdint>

namespace qsc {

class FileBytes {
public:
    // The device must be open for reading and random access; its position is
    // left wherever the last read put it.
    explicit FileBytes(QIODevice& device);

    qint64 size() const { return size_; }
    bool Has(qint64 at, qint64 count) const { return at >= 0 && count >= 0 && count <= size_ && at <= size_ - count; }
    uint32_t U8(qint64 at) const {
        const qint64 offset = at - windowStart_;
        if (offset >= 0 && offset < windowBytes_) return static_cast<uint8_t>(window_.constData()[offset]);
        return U8Outside(at);
    }
    // Copies `count` bytes from `at` on; false when the file has fewer or
    // cannot be read.
    bool Copy(qint64 at, char* into, qint64 count) const;
    uint32_t Le16(qint64 at) const { return U8(at) | (U8(at + 1) << 8); }
    uint32_t Le32(qint64 at) const { return Le16(at) | (Le16(at + 2) << 16); }
    uint32_t Be16(qint64 at) const { return (U8(at) << 8) | U8(at + 1); }

private:
    static constexpr qint64 kWindow = 64 * 1024;
    // Moves the window to start at `at` (one buffer, read into again).
    uint32_t U8Outside(qint64 at) const;

    QIODevice& device_;
    qint64 size_;
    mutable QByteArray window_;
    mutable qint64 windowStart_ = 0;
    mutable qint64 windowBytes_ = 0;
};

}  // namespace qsc
