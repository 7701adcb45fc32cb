#include "platform/screen/shm_segment.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <cstdlib>

namespace qsc {

std::unique_ptr<ShmSegment> ShmSegment::Create(xcb_connection_t* connection, size_t bytes) {
    if (bytes == 0) bytes = 1;
    const int shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmid < 0) return nullptr;
    void* address = shmat(shmid, nullptr, 0);
    if (address == reinterpret_cast<void*>(-1)) {
        shmctl(shmid, IPC_RMID, nullptr);
        return nullptr;
    }
    // The pages exist before the server writes into them: one pass of the
    // kernel instead of a fault per page (a 4K screen has 8100 of them).
    madvise(address, bytes, MADV_POPULATE_WRITE);
    std::unique_ptr<ShmSegment> segment(new ShmSegment);
    segment->data_ = static_cast<uint8_t*>(address);
    segment->size_ = bytes;
    segment->seg_ = xcb_generate_id(connection);
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_shm_attach_checked(connection, segment->seg_, static_cast<uint32_t>(shmid), 0));
    // Marked for removal now: the block goes away once both sides detach,
    // even if this process dies.
    shmctl(shmid, IPC_RMID, nullptr);
    if (error != nullptr) {
        std::free(error);
        return nullptr;  // the destructor unmaps; the server never attached
    }
    segment->connection_ = connection;
    return segment;
}

void ShmSegment::ForgetConnection() { connection_ = nullptr; }

ShmSegment::~ShmSegment() {
    if (connection_ != nullptr) {
        xcb_shm_detach(connection_, seg_);
        xcb_flush(connection_);
    }
    if (data_ != nullptr) shmdt(data_);
}

}  // namespace qsc
