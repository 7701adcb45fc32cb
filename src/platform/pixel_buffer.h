#pragma once
// PixelBuffer: the bytes of a Bitmap. Either a block of its own or memory
// another owner lent it for good (a shared-memory segment the X server wrote
// a grab into, a reply buffer), kept alive as long as the buffer. Reads like a
// std::vector<uint8_t>; copies are deep and always land in a block of their own.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace qsc {

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(const PixelBuffer& other);
    PixelBuffer& operator=(const PixelBuffer& other);
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    ~PixelBuffer() = default;

    // A block of `size` bytes whose contents are left as they come (the
    // caller writes every byte).
    static PixelBuffer Uninitialised(size_t size);
    // Takes `size` bytes at `data`, which stay valid while `owner` lives.
    static PixelBuffer Adopt(uint8_t* data, size_t size, std::shared_ptr<void> owner);

    // Replaces the contents with `size` bytes of `value`.
    void assign(size_t size, uint8_t value);

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    uint8_t* begin() { return data_; }
    uint8_t* end() { return data_ + size_; }
    const uint8_t* begin() const { return data_; }
    const uint8_t* end() const { return data_ + size_; }
    uint8_t& operator[](size_t i) { return data_[i]; }
    const uint8_t& operator[](size_t i) const { return data_[i]; }

    // Same bytes (wherever they lie).
    bool operator==(const PixelBuffer& other) const;

private:
    std::shared_ptr<void> owner_;
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace qsc
