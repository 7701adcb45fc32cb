/*
 * Turns a numeric setting into a Qt cursor shape with one stateless switch. Several settings share
 * a shape, so a setting cannot be recovered from its cursor.
 */
#include "button/mouse_pointer.h"

namespace qsc {

QCursor CursorForMousePointer(int16_t setting) {
    switch (setting) {
        case 1: return Qt::ArrowCursor;
        case 2: return Qt::CrossCursor;
        case 3: return Qt::IBeamCursor;
        case 4: return Qt::ArrowCursor;  // "icon": a small square; the arrow stands in
        case 5: return Qt::SizeAllCursor;
        case 6: return Qt::SizeBDiagCursor;
        case 7: return Qt::SizeVerCursor;
        case 8: return Qt::SizeFDiagCursor;
        case 9: return Qt::SizeHorCursor;
        case 10: return Qt::UpArrowCursor;
        case 11: return Qt::WaitCursor;
        case 12: return Qt::ForbiddenCursor;
        case 13: return Qt::BusyCursor;
        case 14: return Qt::WhatsThisCursor;
        case 15: return Qt::SizeAllCursor;
        // Takes 0, 99, negative numbers and whatever else lies outside 1 to 15.
        default: return Qt::ArrowCursor;
    }
}

}  // namespace qsc
