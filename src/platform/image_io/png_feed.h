#pragma once
// The bytes of a PNG file that libpng is shown, a piece at a time: the
// signature, then only the chunks that make the pixels. Chunks it is not
// shown (text, profiles, metadata of every kind) are never read. The image
// data, however many chunks the file cuts it into, reaches libpng in chunks
// of up to 64 KiB whose CRCs are made here, each of the file's own chunks
// checked against its CRC first: a file of millions of tiny chunks costs
// libpng no more than one of a few large ones.
#include <QIODevice>

#include <cstdint>
#include <vector>

#include "platform/image_io/file_bytes.h"
#include "platform/image_io/png_chunks.h"

namespace qsc {

class PngFeed {
public:
    enum class Problem {
        None,
        Unreadable,  // the device failed
        WrongCheck,  // a chunk of image data does not match its CRC
    };

    // `device` must be open for random access and outlive the feed.
    explicit PngFeed(QIODevice& device);

    // Fills the next piece; false when nothing is left, or on a problem.
    bool Next();
    const uint8_t* Data() const { return piece_.data(); }
    size_t Size() const { return size_; }
    Problem Failure() const { return problem_; }

private:
    enum class Item { None, Whole, ImageData };

    // Makes the next chunk shown the current item; false after the last.
    bool NextChunk();
    // Copies what is left of a chunk shown whole.
    bool CopyWhole();
    // Appends one chunk of image data, joined from the file's own chunks.
    bool JoinImageData();
    bool Read(qint64 at, uint8_t* into, qint64 count);

    FileBytes bytes_;
    PngChunks chunks_;
    std::vector<uint8_t> piece_;
    size_t size_ = 0;
    Item item_ = Item::None;
    qint64 from_ = 0, to_ = 0;  // what is left of the current item: a whole chunk, or a chunk's data
    uint32_t check_ = 0;        // the CRC of the image data chunk so far
    bool started_ = false, ended_ = false;
    bool sawTransparency_ = false;
    Problem problem_ = Problem::None;
};

}  // namespace qsc
