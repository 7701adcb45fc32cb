#include "platform/input/pointer_position.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace qsc {

bool WindowShapeContains(const QWidget& window, QPoint point) {
    if (!window.rect().contains(point)) return false;
    const QRegion mask = window.mask();
    return mask.isEmpty() || mask.contains(point);
}

bool PointerOverWindow(const QWidget& window) {
    if (!window.isVisible()) return false;
    const QPoint global = QCursor::pos();
    if (!WindowShapeContains(window, window.mapFromGlobal(global))) return false;
    // Another window (or a sibling) on top of it takes the pointer.
    const QWidget* top = QApplication::widgetAt(global);
    return top != nullptr && (top == &window || window.isAncestorOf(top));
}

}  // namespace qsc
