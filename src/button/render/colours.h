#pragma once
// Colour arithmetic of the button's painters, on 0x00BBGGRR colours. Every
// function here first turns a system colour 0x800000nn into the table's
// colour (PlainColor), so a custom colour that names a system colour works
// like the colour it names.
#include "platform/raster/color.h"
#include "platform/system_colors.h"

namespace qsc {

// A system colour 0x800000nn as the table's colour and a plain colour as it
// is; kInvalidColor (0xFFFFFFFF) for any value that cannot be translated.
Color TranslateColor(Color ole);

// The channel-wise mean of a and b, halves to the even neighbour
// (black and white give 0x808080, black and 0xFDFDFD give 0x7E7E7E).
Color BlendColors(Color a, Color b);

// Every channel moved towards white: amount + channel * (255 - amount) \ 255
// (integer division), held to 0..255. Amount 0 keeps the colour, 255 gives
// white; an amount outside 0..255 still gives a valid colour.
Color LightenColor(Color color, int amount);

// amount added to every channel, each clamped to 0..255 (no wrapping).
Color ShiftColor(Color color, int amount);

}  // namespace qsc
