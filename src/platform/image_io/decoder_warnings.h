#pragma once
// Listens, while a picture is decoded, to the warnings Qt's image decoders
// log. A decoder that runs out of data, or meets data it cannot decode, warns
// and fills that part of the picture in; the warning is the only sign that
// the file is damaged. Other warnings (an unknown version number) leave the
// picture whole; bytes the decoder skipped are kept for the reader to judge
// (stray bytes between the file's parts are harmless, the unused rest of a
// scan's data is not).
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "platform/image_io/file_structure.h"

namespace qsc {

// What a decoder's warning says about the picture, from harmless to worst.
enum class DecoderWarning {
    Harmless,     // the picture is whole
    DataCorrupt,  // some of the picture's data could not be decoded
    DataMissing,  // the data ends before the picture does
};

DecoderWarning ClassifyDecoderWarning(const QString& message);
// The bytes a JPEG decoder's warning says it skipped before a marker.
std::optional<JpegSkip> SkippedBytesIn(const QString& message);

// Takes the decoders' warnings of the thread it was made on for its
// lifetime (several threads may decode at once, each with its own
// listener); every other message goes on to Qt's handler as before.
class DecoderWarnings {
public:
    DecoderWarnings();
    ~DecoderWarnings();
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    // The worst meaning among the decoders' warnings so far.
    DecoderWarning Worst() const { return worst_; }
    // The bytes the decoder said it skipped, in order.
    const std::vector<JpegSkip>& Skipped() const { return skipped_; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    DecoderWarnings* outer_ = nullptr;
    DecoderWarning worst_ = DecoderWarning::Harmless;
    std::vector<JpegSkip> skipped_;
};

}  // namespace qsc
