/*
 * Turns a capture source into digits, so Area becomes "3".
 */
#include "app/capture_source.h"

namespace qsc {

QString CaptureSourceText(CaptureSource source) { return QString::number(static_cast<int16_t>(source)); }

}  // namespace qsc
