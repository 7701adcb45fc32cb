#pragma once
// A write-only QIODevice on an open file descriptor that keeps the system's
// reason when a write fails (a full disk, the file-size limit, a closed pipe),
// so that the message can say what happened. Writes go straight to the
// descriptor; the descriptor stays open when the device goes.
#include <QIODevice>
#include <QString>

namespace qsc {

class DescriptorDevice : public QIODevice {
public:
    explicit DescriptorDevice(int fd);

    bool isSequential() const override { return true; }
    // errno of the write that failed, 0 while none has.
    int SystemError() const { return error_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int fd_;
    int error_ = 0;
};

// The system's sentence for an errno value ("No space left on device").
QString SystemErrorText(int error);

}  // namespace qsc
