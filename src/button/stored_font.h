#pragma once
// Conversions between the surface's QFont and the font a form stores.
#include <QFont>

#include "button/property_bag.h"

namespace qsc {

// Name, point size, weight (100-900, 400 regular, 700 bold), italic,
// underline and strikethrough; Qt has no character sets, so charset is 0.
StoredFont ToStoredFont(const QFont& font);
// The character set is not used: Qt picks glyphs by Unicode.
QFont ToQFont(const StoredFont& stored);

}  // namespace qsc
