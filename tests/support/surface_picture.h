#pragma once
// Tests' view of a Surface as text: one character a pixel, one line a row,
// so a pixel rule reads as a small picture in the test.
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/raster/surface.h"

namespace qsc {

// Each pixel becomes the character the legend gives its colour, or `other`.
inline std::string SurfacePicture(const Surface& surface,
                                  std::initializer_list<std::pair<Color, char>> legend,
                                  char other = '.') {
    std::string out;
    for (int32_t y = 0; y < surface.Height(); ++y) {
        for (int32_t x = 0; x < surface.Width(); ++x) {
            const Color pixel = surface.GetPixel(x, y);
            char mark = other;
            for (const auto& [colour, letter] : legend) {
                if (colour == pixel) {
                    mark = letter;
                    break;
                }
            }
            out += mark;
        }
        out += '\n';
    }
    return out;
}

}  // namespace qsc
