#pragma once
// The control's mouse-pointer setting (0 default, 1 arrow, 2 cross, ... 15
// size-all, 99 custom) mapped onto Qt's cursor shapes.
#include <QCursor>

#include <cstdint>

namespace qsc {

// The cursor for a mouse-pointer setting; unknown values and 99 (custom,
// which needs a picture the control does not hold) give the default arrow.
QCursor CursorForMousePointer(int16_t setting);

}  // namespace qsc
