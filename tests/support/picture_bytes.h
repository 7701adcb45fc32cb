#pragma once
// The pieces of picture files that tests write byte by byte: PNG chunks and
// their compressed data, and GIF's little-endian fields and LZW data.
#include <QByteArray>

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace qsc::test {

inline QByteArray BigEndian32(uint32_t value) {
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes.append(static_cast<char>(value >> shift));
    return bytes;
}

inline void AppendLittleEndian16(QByteArray& data, uint32_t value) {
    data.append(static_cast<char>(value & 0xFF)).append(static_cast<char>((value >> 8) & 0xFF));
}

// A PNG chunk: length, type, data and the CRC of type and data.
inline QByteArray PngChunk(const QByteArray& type, const QByteArray& body) {
    const QByteArray typed = type + body;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.constData()), static_cast<uInt>(typed.size()));
    return BigEndian32(static_cast<uint32_t>(body.size())) + typed + BigEndian32(static_cast<uint32_t>(crc));
}

// A zlib stream of the bytes, at the best compression.
inline QByteArray Deflated(const QByteArray& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
              static_cast<uLong>(data.size()), 9);
    out.resize(static_cast<qsizetype>(size));
    return out;
}

// GIF image data for 2-bit colour indices: the LZW minimum code size, then
// sub-blocks of codes that start the code table afresh every two codes (so
// every code keeps 3 bits), then the terminator.
inline QByteArray GifLzw(const std::vector<int>& indices) {
    std::vector<int> codes = {4};
    for (size_t i = 0; i < indices.size(); ++i) {
        codes.push_back(indices[i]);
        if (i % 2 == 1) codes.push_back(4);
    }
    codes.push_back(5);
    QByteArray data;
    uint32_t bits = 0;
    int count = 0;
    for (int code : codes) {
        bits |= static_cast<uint32_t>(code) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8) data.append(static_cast<char>(bits & 0xFF));
    }
    if (count > 0) data.append(static_cast<char>(bits));
    QByteArray blocks(1, '\x02');
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        blocks.append(static_cast<char>(block.size())).append(block);
    }
    return blocks.append('\0');
}

}  // namespace qsc::test
