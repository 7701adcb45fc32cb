#include "platform/image_io/decoder_warnings.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace qsc {

namespace {
// The innermost live listener: Qt's message handler is a plain function, so
// it finds its listener here. Touched only on the UI thread.
DecoderWarnings* listening = nullptr;
}  // namespace

DecoderWarnings::DecoderWarnings() : outer_(listening) {
    listening = this;
    previous_ = qInstallMessageHandler(&DecoderWarnings::Handle);
}

DecoderWarnings::~DecoderWarnings() {
    qInstallMessageHandler(previous_);
    listening = outer_;
}

void DecoderWarnings::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromDecoder = context.category != nullptr && std::strncmp(context.category, "qt.gui.imageio", 14) == 0;
    if (listening != nullptr && fromDecoder) {
        // libjpeg: "Premature end of JPEG file" when the file ends, "Corrupt
        // JPEG data: premature end of data segment" when a marker cuts a scan.
        if (message.contains(QStringLiteral("premature end"), Qt::CaseInsensitive)) listening->prematureEnd_ = true;
        return;
    }
    if (listening != nullptr && listening->previous_ != nullptr) {
        listening->previous_(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));  // no handler to pass it to
}

}  // namespace qsc
