/*
 * Reads the primary screen's scale from the installed facts anew on each call and falls back to
 * defaults without them.
 */
#include "platform/screen/screen_scale.h"

#include <optional>

#include "platform/screen/window_system_facts.h"

namespace qsc {

namespace {
std::optional<ScreenScale> PrimaryScreenScale() {
    const WindowSystemFacts* facts = InstalledWindowSystemFacts();
    return facts != nullptr ? facts->PrimaryScreenScale() : std::nullopt;
}
}  // namespace

Dpi ScreenDpi() {
    const std::optional<ScreenScale> scale = PrimaryScreenScale();
    return scale ? scale->logical : Dpi{};
}

double DevicePixelRatio() {
    const std::optional<ScreenScale> scale = PrimaryScreenScale();
    return scale ? scale->devicePixelRatio : 1.0;
}

// Each axis is scaled by the same ratio: a logical 96 at ratio 1.5 gives 144.
Dpi DeviceDpi() {
    const Dpi logical = ScreenDpi();
    const double ratio = DevicePixelRatio();
    return Dpi{logical.x * ratio, logical.y * ratio};
}

}  // namespace qsc
