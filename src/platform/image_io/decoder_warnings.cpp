#include "platform/image_io/decoder_warnings.h"

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace qsc {

namespace {
// The innermost live listener of this thread: Qt's message handler is a
// plain function, called on the thread that logs, so it finds it here.
thread_local DecoderWarnings* listening = nullptr;

// The handler is installed while any thread listens; what was installed
// before gets every other message and comes back when the last one ends.
std::mutex installing;
int listeners = 0;  // guarded by installing
std::atomic<QtMessageHandler> previous{nullptr};

struct Phrase {
    const char* words;
    DecoderWarning meaning;
};

// The phrases of the warnings that mean damage (libjpeg's texts; the PNG
// decoder fails outright on missing or corrupt data). Any other warning is
// harmless in itself: "extraneous bytes before marker" says that bytes were
// skipped, which the reader judges by where they lie.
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

std::optional<JpegSkip> SkippedBytesIn(const QString& message) {
    // libjpeg: "Corrupt JPEG data: %u extraneous bytes before marker 0x%02x".
    static const QRegularExpression pattern(
        QStringLiteral("(\\d+) extraneous bytes before marker 0x([0-9a-fA-F]{1,2})\\b"));
    const QRegularExpressionMatch match = pattern.match(message);
    if (!match.hasMatch()) return std::nullopt;
    bool countOk = false, markerOk = false;
    const qint64 count = match.captured(1).toLongLong(&countOk);
    const uint marker = match.captured(2).toUInt(&markerOk, 16);
    if (!countOk || !markerOk) return std::nullopt;
    return JpegSkip{marker, count};
}

DecoderWarnings::DecoderWarnings() : outer_(listening) {
    listening = this;
    const std::lock_guard lock(installing);
    if (listeners++ == 0) previous = qInstallMessageHandler(&DecoderWarnings::Handle);
}

DecoderWarnings::~DecoderWarnings() {
    listening = outer_;
    const std::lock_guard lock(installing);
    if (--listeners == 0) qInstallMessageHandler(previous.load());
}

void DecoderWarnings::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromDecoder = context.category != nullptr && std::strncmp(context.category, "qt.gui.imageio", 14) == 0;
    if (listening != nullptr && fromDecoder) {
        listening->worst_ = std::max(listening->worst_, ClassifyDecoderWarning(message));
        if (const std::optional<JpegSkip> skip = SkippedBytesIn(message)) listening->skipped_.push_back(*skip);
        return;
    }
    if (const QtMessageHandler before = previous.load(); before != nullptr) {
        before(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(message));  // no handler to pass it to
}

}  // namespace qsc
