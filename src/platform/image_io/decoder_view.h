#pragma once
// What a decoder is shown of a file: its first bytes (the part that holds the
// picture), with some ranges shown as fill bytes (0xFF), followed by a few
// bytes of our own that end the file there. The file is read a block at a
// time (decoders that read a byte at a time are served from the block);
// nothing is held whole.
#include <QByteArray>
#include <QIODevice>

#include <memory>

namespace qsc {

// Ranges of a file to be shown as 0xFF, found as the file is read.
class FillRanges {
public:
    virtual ~FillRanges() = default;
    // Starts again from the beginning of the file.
    virtual void Restart() = 0;
    // The next range [start, end) in the order of the file; false when no
    // range is left.
    virtual bool Next(qint64& start, qint64& end) = 0;
};

class DecoderView : public QIODevice {
public:
    // Shows the first `length` bytes of `source` (all of them when -1), the
    // ranges of `fills` (may be null) as 0xFF, then `tail`. `source` must be
    // open for random access and outlive the view. Opens itself for reading.
    DecoderView(QIODevice& source, qint64 length, QByteArray tail, std::unique_ptr<FillRanges> fills);

    bool isSequential() const override { return false; }
    qint64 size() const override { return length_ + tail_.size(); }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    static constexpr qint64 kBlockBytes = 64 * 1024;

    // Reads the block of the file that starts at `at`, fills applied.
    bool Load(qint64 at);
    // Overwrites the bytes of [at, at + count) in `data` that lie in a fill range.
    void Fill(char* data, qint64 at, qint64 count);

    QIODevice& source_;
    qint64 length_;
    QByteArray tail_;
    std::unique_ptr<FillRanges> fills_;
    qint64 at_ = 0;
    QByteArray block_;
    qint64 blockAt_ = 0, blockBytes_ = 0;
    // The fill range at or after the last read; [0, 0) before the first.
    qint64 fillStart_ = 0, fillEnd_ = 0;
    bool fillsLeft_ = true;
    qint64 lastRead_ = 0;
};

}  // namespace qsc
