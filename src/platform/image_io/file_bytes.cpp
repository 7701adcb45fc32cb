/*
 * Serves reads from a 64 KiB window that is refilled from the requested offset on a miss. Both
 * kinds of read share it, so even const calls move the window and the device's position.
 */
#include "platform/image_io/file_bytes.h"

#include <algorithm>
#include <cstring>

namespace qsc {

FileBytes::FileBytes(QIODevice& device) : device_(device), size_(device.size()), window_(kWindow, Qt::Uninitialized) {}

uint32_t FileBytes::U8Outside(qint64 at) const {
    if (!Has(at, 1)) return 0;
    // Most walks move forwards: start the window at the byte asked for.
    windowStart_ = at;
    windowBytes_ = device_.seek(at) ? device_.read(window_.data(), kWindow) : 0;
    // A failed read gives -1; as 0 it leaves the window empty, so the next access tries the device
    // again.
    windowBytes_ = std::max<qint64>(windowBytes_, 0);
    if (windowBytes_ == 0) return 0;
    return static_cast<uint8_t>(window_.constData()[0]);
}

bool FileBytes::Copy(qint64 at, char* into, qint64 count) const {
    if (!Has(at, count)) return false;
    while (count > 0) {
        if (at < windowStart_ || at >= windowStart_ + windowBytes_) {
            // Called only to refill: a returned 0 could be a real byte, so failure shows in
            // windowBytes_.
            U8Outside(at);
            if (windowBytes_ == 0) return false;
        }
        // With a full window at 0, 10 bytes from 65530 come as 6, then 4 after a refill.
        const qint64 part = std::min(count, windowStart_ + windowBytes_ - at);
        std::memcpy(into, window_.constData() + (at - windowStart_), static_cast<size_t>(part));
        into += part;
        at += part;
        count -= part;
    }
    return true;
}

}  // namespace qsc
