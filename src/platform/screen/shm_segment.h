#pragma once
// ShmSegment: a System V shared-memory block attached to both this process
// and the X server, so GetImage can write pixels straight into our memory.
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace qsc {

class ShmSegment {
public:
    // Creates a segment of `bytes` and attaches it to the server; nullptr when
    // the system or the server refuses (no MIT-SHM, remote display, limits).
    static std::unique_ptr<ShmSegment> Create(xcb_connection_t* connection, size_t bytes);
    ~ShmSegment();
    ShmSegment(const ShmSegment&) = delete;
    ShmSegment& operator=(const ShmSegment&) = delete;

    xcb_shm_seg_t Id() const { return seg_; }
    uint8_t* Data() const { return data_; }
    size_t Size() const { return size_; }
    // The connection is closed (or about to be) by someone else: the server
    // detaches the segment itself then, so the destructor only unmaps it.
    void ForgetConnection();

private:
    ShmSegment() = default;
    xcb_connection_t* connection_ = nullptr;
    xcb_shm_seg_t seg_ = 0;
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace qsc
