/*
 * Carries each device write through repeated system writes until all bytes are taken; a failure
 * leaves its errno and text behind and returns -1.
 */
#include "platform/image_io/descriptor_device.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qsc {

DescriptorDevice::DescriptorDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }

qint64 DescriptorDevice::readData(char*, qint64) { return -1; }

qint64 DescriptorDevice::writeData(const char* data, qint64 size) {
    qint64 written = 0;
    while (written < size) {
        const ssize_t now = ::write(fd_, data + written, static_cast<size_t>(size - written));
        // A signal came before any byte moved, so the same range is tried again.
        if (now < 0 && errno == EINTR) continue;
        if (now <= 0) {
            // A write that moves nothing without an error never ends: call it full.
            error_ = now < 0 ? errno : ENOSPC;
            setErrorString(SystemErrorText(error_));
            return -1;
        }
        // A write may be partial: after 4 of 10 bytes, the next pass sends 6 from data + 4.
        written += now;
    }
    return written;
}

QString SystemErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace qsc
