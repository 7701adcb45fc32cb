/*
 * Computes a window's position from its frame size and the screen's available area, one direction
 * at a time, then moves the window there.
 */
#include "platform/screen/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qsc {

namespace {

// One direction: centred (as QRect::moveCenter centres) where it fits, at the start where not.
int PlacedStart(int length, int availableStart, int availableLength) {
    if (length > availableLength) return availableStart;
    const int availableCentre = availableStart + (availableLength - 1) / 2;
    // Frame 800 in an area of 1920 starting at 0: the centre is 959, less 399 gives 560, which
    // leaves 560 on the other side too.
    return availableCentre - (length - 1) / 2;
}

}  // namespace

QPoint PlacedFrameTopLeft(QSize frame, const QRect& available) {
    return QPoint(PlacedStart(frame.width(), available.left(), available.width()),
                  PlacedStart(frame.height(), available.top(), available.height()));
}

void PlaceOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    window.move(PlacedFrameTopLeft(window.frameGeometry().size(), screen->availableGeometry()));
}

}  // namespace qsc
