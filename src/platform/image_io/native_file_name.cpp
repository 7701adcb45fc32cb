#include "platform/image_io/native_file_name.h"

#include <cstdint>

namespace qsc {

namespace {

constexpr char16_t kFirstEscape = 0xDC80;  // stands for byte 0x80; 0xDCFF for 0xFF

// The length of the well-formed UTF-8 sequence at bytes[i] (1 to 4), or 0 when
// it is not one: overlong forms, encoded surrogates and values past U+10FFFF
// are not, so that they too come back byte for byte.
int SequenceLength(const QByteArray& bytes, qsizetype i, char32_t& value) {
    const auto at = [&bytes](qsizetype k) { return static_cast<uint8_t>(bytes[k]); };
    const uint8_t lead = at(i);
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    int length = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) { length = 2; least = 0x80; value = lead & 0x1F; }
    else if ((lead & 0xF0) == 0xE0) { length = 3; least = 0x800; value = lead & 0x0F; }
    else if ((lead & 0xF8) == 0xF0) { length = 4; least = 0x10000; value = lead & 0x07; }
    else return 0;
    if (i + length > bytes.size()) return 0;
    for (int k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (at(i + k) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

QString FileNameFromNative(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t value = 0;
        const int length = SequenceLength(bytes, i, value);
        if (length == 0) {
            name += QChar(static_cast<char16_t>(kFirstEscape + (static_cast<uint8_t>(bytes[i]) - 0x80)));
            ++i;
            continue;
        }
        const char32_t one[] = {value};
        name += QString::fromUcs4(one, 1);
        i += length;
    }
    return name;
}

QByteArray NativeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;  // the run of ordinary text not yet converted
    const auto flush = [&](qsizetype end) { bytes += name.mid(start, end - start).toUtf8(); };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        const bool lowSurrogate = unit >= 0xDC00 && unit <= 0xDFFF;
        const bool paired = lowSurrogate && i > 0 && name[i - 1].isHighSurrogate();
        if (unit < kFirstEscape || unit > 0xDCFF || paired) continue;
        flush(i);
        bytes += static_cast<char>(0x80 + (unit - kFirstEscape));
        start = i + 1;
    }
    flush(name.size());
    return bytes;
}

}  // namespace qsc
