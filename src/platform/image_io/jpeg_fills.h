#pragma once
// The ranges of a JPEG file that its decoder is shown as fill bytes: the
// segments of metadata JpegSegmentsShown hides, from the end of the segment
// before them to the next marker the decoder is shown (stray bytes around
// them go with them, so the decoder meets nothing it would not have met).
#include <QIODevice>

#include <optional>

#include "platform/image_io/decoder_view.h"
#include "platform/image_io/file_bytes.h"
#include "platform/image_io/jpeg_segments.h"

namespace qsc {

class JpegFills : public FillRanges {
public:
    // `device` must be open for random access and outlive this.
    explicit JpegFills(QIODevice& device);

    void Restart() override;
    bool Next(qint64& start, qint64& end) override;

private:
    FileBytes bytes_;
    JpegSegments segments_;
    JpegSegmentsShown shown_;
    bool ended_ = false;
};

}  // namespace qsc
