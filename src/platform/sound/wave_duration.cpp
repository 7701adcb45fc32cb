/*
 * Works out a playing time from the chunk headers and the format's byte rate, skipping over the
 * sound data itself.
 */
#include "platform/sound/wave_duration.h"

#include <cstdint>
#include <fstream>

namespace qsc {

namespace {

uint32_t Little32(const unsigned char* at) {
    // Each byte is widened before the shift, since a top byte of 0x80 or more would overflow a
    // signed int; 44 AC 00 00 gives 44100.
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
           static_cast<uint32_t>(at[3]) << 24;
}

}  // namespace

std::optional<std::chrono::milliseconds> WaveDuration(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[12];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    if (std::string(header, header + 4) != "RIFF" || std::string(header + 8, header + 12) != "WAVE") return std::nullopt;
    uint32_t byteRate = 0;
    std::optional<uint32_t> dataBytes;
    // Chunks follow one another: a 4-byte name, a 4-byte size, the contents
    // padded to an even length.
    unsigned char chunk[8];
    // The two chunks may come in either order; a byte rate of 0 counts as not found yet.
    while ((byteRate == 0 || !dataBytes) && file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::string name(chunk, chunk + 4);
        const uint32_t size = Little32(chunk + 4);
        if (name == "fmt ") {
            unsigned char format[16];
            if (size < sizeof format || !file.read(reinterpret_cast<char*>(format), sizeof format)) return std::nullopt;
            byteRate = Little32(format + 8);
            // Passes any format extension and the pad byte: a size of 18 skips 2 more bytes.
            file.seekg(static_cast<std::streamoff>(size - sizeof format + (size & 1)), std::ios::cur);
        } else {
            if (name == "data") dataBytes = size;
            file.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    if (byteRate == 0 || !dataBytes) return std::nullopt;
    // Multiplied in 64 bits because the product can outgrow 32; 176400 bytes at 88200 per second
    // give 2000 ms.
    return std::chrono::milliseconds(static_cast<int64_t>(*dataBytes) * 1000 / byteRate);
}

}  // namespace qsc
