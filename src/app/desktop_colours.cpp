/*
 * Maps a system colour index to a role of the application's palette, fetched anew on each call so
 * that a later palette change reaches the next caller.
 */
#include "app/desktop_colours.h"

#include <QApplication>
#include <QPalette>

namespace qsc {

QColor DesktopSystemColour(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
        // The only index read from the palette's inactive group.
        case kColourInactiveCaption: return palette.color(QPalette::Inactive, QPalette::Highlight);
        case kColourAppWorkspace: return palette.color(QPalette::Active, QPalette::Dark);
        case kColourHighlight: return palette.color(QPalette::Active, QPalette::Highlight);
        default: return QColor(Qt::black);
    }
}

}  // namespace qsc
