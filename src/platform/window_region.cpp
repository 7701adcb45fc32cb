/*
 * A region becomes the widget's Qt mask; a null window is ignored, so callers need no check.
 */
#include "platform/window_region.h"

#include <QWidget>

namespace qsc {

void SetWindowRgn(QWidget* window, const Region* region) {
    if (window == nullptr) return;
    if (region == nullptr || region->IsEmpty()) {
        window->clearMask();
    } else {
        window->setMask(region->ToQRegion());
    }
}

}  // namespace qsc
