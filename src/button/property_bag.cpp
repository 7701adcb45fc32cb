/*
 * Keeps settings in a vector searched from the front, with keys compared without regard to case.
 * Writes replace a matching entry or append one, so a key has at most one entry. The typed reads
 * go through Find: an absent key gives the caller's default, while an entry of the wrong type
 * throws instead of falling back to it.
 */
#include "button/property_bag.h"

#include <algorithm>

namespace qsc {

// Two absent pictures are equal, an absent and a present one are not, and two present ones are
// compared by SharesWith.
bool StoredPicture::operator==(const StoredPicture& other) const {
    if (picture.has_value() != other.picture.has_value()) return false;
    return !picture || picture->SharesWith(*other.picture);
}

BagTypeError::BagTypeError(const QString& key)
    : std::runtime_error(("type mismatch in stored setting \"" + key + "\"").toStdString()) {}

namespace {

bool SameKey(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A whole decimal number in 32 bits, as a form may hold a number as text.
std::optional<int32_t> ParseLong(const QString& text) {
    // Spaces around the number are accepted, so " 12 " gives 12; "12.5", an empty text and
    // 2147483648, which overflows, give nothing.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

// The pointer leads into entries_, so a later write or removal may leave it dangling.
const BagValue* PropertyBag::Find(const QString& key) const {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& entry) { return SameKey(entry.first, key); });
    return it == entries_.end() ? nullptr : &it->second;
}

BagValue PropertyBag::ReadProperty(const QString& key, const BagValue& defaultValue) const {
    const BagValue* found = Find(key);
    return found ? *found : defaultValue;
}

void PropertyBag::WriteProperty(const QString& key, const BagValue& value) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const auto& entry) { return SameKey(entry.first, key); });
    if (it == entries_.end()) {
        entries_.emplace_back(key, value);
    } else {
        // The entry keeps its place and its first spelling: writing "caption" over "Caption"
        // changes the value only.
        it->second = value;
    }
}

void PropertyBag::WriteProperty(const QString& key, const BagValue& value,
                                const BagValue& defaultValue) {
    // Values of different types are never equal: the number 1 against a default of text "1" is
    // stored.
    if (value == defaultValue) {
        // An older entry must go too, or the next read would return it instead of the default.
        Remove(key);
    } else {
        WriteProperty(key, value);
    }
}

void PropertyBag::Remove(const QString& key) {
    std::erase_if(entries_, [&](const auto& entry) { return SameKey(entry.first, key); });
}

int32_t PropertyBag::ReadLong(const QString& key, int32_t defaultValue) const {
    const BagValue* found = Find(key);
    if (!found) return defaultValue;
    if (const auto* number = std::get_if<int32_t>(found)) return *number;
    if (const auto* text = std::get_if<QString>(found)) {
        if (auto parsed = ParseLong(*text)) return *parsed;
    }
    throw BagTypeError(key);
}

bool PropertyBag::ReadBoolean(const QString& key, bool defaultValue) const {
    const BagValue* found = Find(key);
    if (!found) return defaultValue;
    // Any number but 0 counts as true, not just the -1 that StoredBoolean writes.
    if (const auto* number = std::get_if<int32_t>(found)) return *number != 0;
    if (const auto* text = std::get_if<QString>(found)) {
        if (SameKey(*text, QStringLiteral("True"))) return true;
        if (SameKey(*text, QStringLiteral("False"))) return false;
        // Text such as "-1" or "0" is read as a number; other words, such as "yes", end in the
        // throw.
        if (auto parsed = ParseLong(*text)) return *parsed != 0;
    }
    throw BagTypeError(key);
}

QString PropertyBag::ReadText(const QString& key, const QString& defaultValue) const {
    const BagValue* found = Find(key);
    if (!found) return defaultValue;
    if (const auto* text = std::get_if<QString>(found)) return *text;
    if (const auto* number = std::get_if<int32_t>(found)) return QString::number(*number);
    throw BagTypeError(key);
}

StoredFont PropertyBag::ReadFont(const QString& key, const StoredFont& defaultValue) const {
    const BagValue* found = Find(key);
    if (!found) return defaultValue;
    if (const auto* font = std::get_if<StoredFont>(found)) return *font;
    throw BagTypeError(key);
}

StoredPicture PropertyBag::ReadPicture(const QString& key,
                                       const StoredPicture& defaultValue) const {
    const BagValue* found = Find(key);
    if (!found) return defaultValue;
    if (const auto* picture = std::get_if<StoredPicture>(found)) return *picture;
    throw BagTypeError(key);
}

}  // namespace qsc
