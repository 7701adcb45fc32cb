#pragma once
// PropertyBag: the keyed store in which a form keeps a control's settings.
// Keys keep their exact text but are matched without regard to case; values
// are 32-bit integers (numbers, colours and Booleans as -1/0), texts, fonts
// and pictures. Typed reads throw BagTypeError when an entry cannot be
// converted to the type asked for.
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

#include "capture/picture.h"

namespace qsc {

// A stored font, as the form keeps it (the surface font converts to and from it).
struct StoredFont {
    QString name;
    double size = 8.25;  // points
    int32_t weight = 400;
    int32_t charset = 0;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const StoredFont&) const = default;
};

// A stored picture: nothing (no picture object at all) or a picture, which may
// be empty (Handle 0).
struct StoredPicture {
    std::optional<Picture> picture;
    bool operator==(const StoredPicture& other) const;
};

using BagValue = std::variant<int32_t, QString, StoredFont, StoredPicture>;

// Thrown by the typed reads of a bag entry that cannot become the asked type.
class BagTypeError : public std::runtime_error {
public:
    explicit BagTypeError(const QString& key);
};

class PropertyBag {
public:
    // The entry stored under key (any case), or nothing.
    const BagValue* Find(const QString& key) const;
    bool Contains(const QString& key) const { return Find(key) != nullptr; }

    // The stored value, or defaultValue when the key is absent.
    BagValue ReadProperty(const QString& key, const BagValue& defaultValue) const;
    // Stores value under key (replacing an entry of the same key in any case).
    void WriteProperty(const QString& key, const BagValue& value);
    // Stores value unless it equals defaultValue; an equal value leaves no
    // entry under key, so the read default takes its place when read back.
    void WriteProperty(const QString& key, const BagValue& value, const BagValue& defaultValue);
    void Remove(const QString& key);

    // Typed reads with a read default; throw BagTypeError on a mismatch.
    int32_t ReadLong(const QString& key, int32_t defaultValue) const;
    bool ReadBoolean(const QString& key, bool defaultValue) const;
    QString ReadText(const QString& key, const QString& defaultValue) const;
    StoredFont ReadFont(const QString& key, const StoredFont& defaultValue) const;
    StoredPicture ReadPicture(const QString& key, const StoredPicture& defaultValue) const;

    // The entries in the order they were first stored, keys as stored.
    const std::vector<std::pair<QString, BagValue>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<QString, BagValue>> entries_;
};

// Booleans are kept as -1 (true) and 0 (false).
constexpr int32_t StoredBoolean(bool value) { return value ? -1 : 0; }

// The write default of an entry that is written whatever its value.
struct Always {};

}  // namespace qsc
