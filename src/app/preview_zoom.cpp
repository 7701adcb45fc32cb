#include "app/preview_zoom.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace qsc {

namespace {
constexpr std::array<double, 12> kSteps = {1.0 / 8, 1.0 / 6, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3,
                                           1, 2, 3, 4, 6, 8};
// Zooms this close count as the same step (a fit of exactly 1/2 is that step).
constexpr double kSameZoom = 1e-9;
}  // namespace

std::span<const double> ZoomSteps() { return kSteps; }

double ZoomedIn(double zoom) {
    for (const double step : kSteps) {
        if (step > zoom + kSameZoom) return step;
    }
    return kSteps.back();
}

double ZoomedOut(double zoom) {
    for (auto step = kSteps.rbegin(); step != kSteps.rend(); ++step) {
        if (*step < zoom - kSameZoom) return *step;
    }
    // Below the smallest step only a fit goes; from there, out stays put.
    return std::min(zoom, kSteps.front());
}

double FitZoom(QSize surface, QSize room) {
    if (surface.isEmpty() || room.isEmpty()) return 1;
    const double exact = std::min(static_cast<double>(room.width()) / surface.width(),
                                  static_cast<double>(room.height()) / surface.height());
    // Enlarged by a whole factor, every picture pixel stays a square of one size.
    const double zoom = exact >= 1 ? std::floor(exact) : exact;
    // However small it has to be, the whole picture shows.
    return std::min(zoom, kLargestZoom);
}

QSize ZoomedSize(QSize size, double zoom) {
    const auto side = [zoom](int length) {
        if (length <= 0) return 0;
        // A hair over the exact product first, so that 3 * (1/3) is 1, not 0.
        return std::max(1, static_cast<int>(std::floor(length * zoom + 1e-6)));
    };
    return QSize(side(size.width()), side(size.height()));
}

QString ZoomPercentText(double zoom) {
    // One decimal at most, and none when it is 0: 12.5%, 66.7%, 100%.
    const double percent = std::round(zoom * 1000) / 10;
    return QLocale().toString(percent, 'f', percent == std::floor(percent) ? 0 : 1);
}

}  // namespace qsc
