#pragma once
// Setting a SkinButton property from text by its public name, as the
// renderer's --set options give it: numbers in decimal or 0x hex, Booleans
// as true/false/-1/1/0, texts as they stand, Font as NAME[,SIZE[,WEIGHT]],
// Icon as an image file (empty: no icon).
#include <QString>

#include <cstdint>

namespace qsc {

class SkinButton;

// Parses a 32-bit value (decimal, or hex after 0x; colours up to
// 0xFFFFFFFF). False when the text is not such a number.
bool ParseNumber(const QString& text, int64_t min, int64_t max, int64_t* value);

// Calls the property's setter. Returns an empty string, or what is wrong
// (unknown property, value that does not fit).
QString SetPropertyFromText(SkinButton& button, const QString& name, const QString& value);

}  // namespace qsc
