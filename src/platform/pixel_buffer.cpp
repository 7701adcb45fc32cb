/*
 * Holds bytes through a raw pointer and a length, next to a type-erased shared owner whose release
 * frees them. Fresh blocks and lent memory differ only in that owner, so moving and comparing
 * treat both alike. Copying and filling start from a fresh block and then write all of it.
 */
#include "platform/pixel_buffer.h"

#include <cstring>
#include <utility>

namespace qsc {

PixelBuffer PixelBuffer::Uninitialised(size_t size) {
    PixelBuffer buffer;
    if (size == 0) return buffer;
    std::shared_ptr<uint8_t[]> block(new uint8_t[size]);
    // The address is taken before the move below, which leaves block null.
    buffer.data_ = block.get();
    buffer.size_ = size;
    buffer.owner_ = std::move(block);
    return buffer;
}

PixelBuffer PixelBuffer::Adopt(uint8_t* data, size_t size, std::shared_ptr<void> owner) {
    PixelBuffer buffer;
    buffer.data_ = data;
    buffer.size_ = size;
    buffer.owner_ = std::move(owner);
    return buffer;
}

PixelBuffer::PixelBuffer(const PixelBuffer& other) : PixelBuffer(Uninitialised(other.size_)) {
    if (size_ != 0) std::memcpy(data_, other.data_, size_);
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
    // The copy is complete before anything here changes, so a failed allocation leaves the old
    // contents in place.
    if (this != &other) *this = PixelBuffer(other);
    return *this;
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : owner_(std::move(other.owner_)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    owner_ = std::move(other.owner_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

void PixelBuffer::assign(size_t size, uint8_t value) {
    *this = Uninitialised(size);
    if (size != 0) std::memset(data_, value, size);
}

bool PixelBuffer::operator==(const PixelBuffer& other) const {
    return size_ == other.size_ && (size_ == 0 || std::memcmp(data_, other.data_, size_) == 0);
}

}  // namespace qsc
