#include "platform/image_io/file_bytes.h"

namespace qsc {

FileBytes::FileBytes(QIODevice& device) : device_(device), size_(device.size()) {}

uint32_t FileBytes::U8(qint64 at) const {
    if (!Has(at, 1)) return 0;
    if (at < windowStart_ || at >= windowStart_ + window_.size()) {
        // Most walks move forwards: start the window at the byte asked for.
        window_.clear();
        windowStart_ = at;
        if (device_.seek(at)) window_ = device_.read(kWindow);
        if (window_.isEmpty()) return 0;
    }
    return static_cast<uint8_t>(window_[at - windowStart_]);
}

}  // namespace qsc
