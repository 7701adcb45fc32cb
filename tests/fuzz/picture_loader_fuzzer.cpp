// libFuzzer entry for the picture loader: every input is opened as if it
// were a file the user chose. The sanitizers report memory faults and
// undefined behaviour; -malloc_limit_mb reports any allocation beyond what
// one picture may take.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "platform/image_io/image_file_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsc::DecodedImage result = qsc::ReadImageBytes(bytes);
    // A picture comes with pixels or a reason, never both or neither.
    if (result.error.isEmpty() == result.bitmap.bits.empty()) __builtin_trap();
    return 0;
}
