#pragma once
// Listens, while a picture is decoded, to the warnings Qt's image decoders
// log. A decoder that runs out of data warns and fills the rest of the picture
// in; the warning is the only sign that the file was cut short.
#include <QtGlobal>

namespace qsc {

// Installs itself as Qt's message handler for its lifetime (UI thread only);
// the decoders' warnings are kept, every other message goes on to the handler
// that was there before.
class DecoderWarnings {
public:
    DecoderWarnings();
    ~DecoderWarnings();
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;

    // True when a decoder said its data ended before the picture did.
    bool SawPrematureEnd() const { return prematureEnd_; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous_ = nullptr;
    DecoderWarnings* outer_ = nullptr;
    bool prematureEnd_ = false;
};

}  // namespace qsc
