#pragma once
// Listens, while a picture is decoded, to the warnings Qt's image decoders
// log. A decoder that runs out of data, or meets data it cannot decode, warns
// and fills that part of the picture in; the warning is the only sign that
// the file is damaged. Other warnings (stray bytes between the picture's
// parts, an unknown version number) leave the picture whole.
#include <QString>
#include <QtGlobal>

namespace qsc {

// What a decoder's warning says about the picture, from harmless to worst.
enum class DecoderWarning {
    Harmless,     // the picture is whole
    DataCorrupt,  // some of the picture's data could not be decoded
    DataMissing,  // the data ends before the picture does
};

DecoderWarning ClassifyDecoderWarning(const QString& message);

// Installs itself as Qt's message handler for its lifetime (UI thread only);
// the decoders' warnings are kept, every other message goes on to the handler
// that was there before.
class DecoderWarnings {
public:
    DecoderWarnings();
    ~DecoderWarnings();
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    // The worst meaning among the decoders' warnings so far.
    DecoderWarning Worst() const { return worst_; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous_ = nullptr;
    DecoderWarnings* outer_ = nullptr;
    DecoderWarning worst_ = DecoderWarning::Harmless;
};

}  // namespace qsc
