#include "platform/image_io/decoder_warnings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qsc {

namespace {
// The innermost live listener: Qt's message handler is a plain function, so
// it finds its listener here. Touched only on the UI thread.
DecoderWarnings* listening = nullptr;

struct Phrase {
    const char* words;
    DecoderWarning meaning;
};

// The phrases of the warnings that mean damage (libjpeg's texts; the PNG
// decoder fails outright on missing or corrupt data). Any other warning is
// harmless: "extraneous bytes before marker" only says that bytes between
// two of the file's parts were skipped.
constexpr Phrase kDamage[] = {
    {"premature end", DecoderWarning::DataMissing},  // "Premature end of JPEG file", "... of data segment"
    {"bad huffman code", DecoderWarning::DataCorrupt},
    {"bad arithmetic code", DecoderWarning::DataCorrupt},
    {"instead of rst", DecoderWarning::DataCorrupt},  // a restart marker missing: data lost up to the next one
};
}  // namespace

DecoderWarning ClassifyDecoderWarning(const QString& message) {
    DecoderWarning meaning = DecoderWarning::Harmless;
    for (const Phrase& phrase : kDamage)
        if (message.contains(QLatin1String(phrase.words), Qt::CaseInsensitive))
            meaning = std::max(meaning, phrase.meaning);
    return meaning;
}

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
        listening->worst_ = std::max(listening->worst_, ClassifyDecoderWarning(message));
        return;
    }
    if (listening != nullptr && listening->previous_ != nullptr) {
        listening->previous_(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));  // no handler to pass it to
}

}  // namespace qsc
