/*
 * Serves a decoder's reads from one 64 KiB block of the source, then from the tail held in memory.
 * When a read finds its position outside the block, Load fetches a new one starting exactly there,
 * and Fill overwrites the fill ranges in it before a byte is copied out. Seeking moves only the
 * position, so the block stays usable until a read leaves it.
 */
#include "platform/image_io/decoder_view.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

namespace qsc {

DecoderView::DecoderView(QIODevice& source, qint64 length, QByteArray tail, std::unique_ptr<FillRanges> fills)
    : source_(source),
      length_(length < 0 ? source.size() : std::min(length, source.size())),
      tail_(std::move(tail)),
      fills_(std::move(fills)),
      block_(kBlockBytes, Qt::Uninitialized) {
    // Unbuffered, so that QIODevice does not read ahead into a buffer of its own and at_ stays the
    // decoder's position.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool DecoderView::seek(qint64 pos) {
    if (pos < 0 || pos > size()) return false;
    QIODevice::seek(pos);
    at_ = pos;
    return true;
}

qint64 DecoderView::readData(char* data, qint64 maxSize) {
    qint64 done = 0;
    while (done < maxSize && at_ < length_) {
        // A failed load after some bytes were copied gives a short count; -1 is returned only when
        // there are none.
        if ((at_ < blockAt_ || at_ >= blockAt_ + blockBytes_) && !Load(at_)) return done > 0 ? done : -1;
        const qint64 count = std::min(maxSize - done, blockAt_ + blockBytes_ - at_);
        std::memcpy(data + done, block_.constData() + (at_ - blockAt_), static_cast<size_t>(count));
        done += count;
        at_ += count;
    }
    const qint64 inTail = at_ - length_;
    if (inTail >= 0 && inTail < tail_.size() && done < maxSize) {
        const qint64 count = std::min(maxSize - done, tail_.size() - inTail);
        std::memcpy(data + done, tail_.constData() + inTail, static_cast<size_t>(count));
        done += count;
        at_ += count;
    }
    return done;
}

bool DecoderView::Load(qint64 at) {
    const qint64 count = std::min<qint64>(kBlockBytes, length_ - at);
    blockAt_ = at;
    // Emptied first, so that after a failed read no position counts as inside the block.
    blockBytes_ = 0;
    if (!source_.seek(at) || source_.read(block_.data(), count) != count) {
        setErrorString(source_.errorString());
        return false;
    }
    Fill(block_.data(), at, count);
    blockBytes_ = count;
    return true;
}

void DecoderView::Fill(char* data, qint64 at, qint64 count) {
    if (!fills_) return;
    // Decoders read forwards; after a step back the ranges are found again.
    if (at < lastRead_) {
        fills_->Restart();
        fillStart_ = fillEnd_ = 0;
        fillsLeft_ = true;
    }
    lastRead_ = at;
    const qint64 end = at + count;
    // A range may cross blocks: of [65530, 65540), the block at 0 fills 6 bytes, and the one at
    // 65536 fills the other 4 from the kept range.
    for (qint64 from = at; from < end; from = fillEnd_) {
        while (fillEnd_ <= from && fillsLeft_) {
            qint64 start = 0, stop = 0;
            fillsLeft_ = fills_->Next(start, stop);
            if (fillsLeft_) std::tie(fillStart_, fillEnd_) = std::pair(start, stop);
        }
        if (fillEnd_ <= from || fillStart_ >= end) return;
        const qint64 first = std::max(fillStart_, from), last = std::min(fillEnd_, end);
        std::memset(data + (first - at), 0xFF, static_cast<size_t>(last - first));
    }
}

}  // namespace qsc
