#pragma once
// A form's stored settings: each control's name, kind, position and size (in
// twips) and its PropertyBag, read from the JSON file the program carries
// (":/forms/<form>.json"). Each bag entry is {"Key": text, <tag>: value} with
// the tag "Long" (32-bit integer; Booleans are -1/0), "String", "Font" or
// "Picture" (null: nothing; "": an empty picture; else base64 image data).
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "button/property_bag.h"

namespace qsc {

struct StoredControl {
    QString name;
    QString type;
    int32_t left = 0;  // twips, like the rest of the form's geometry
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    PropertyBag bag;
};

struct StoredForm {
    QString name;
    std::vector<StoredControl> controls;

    // The control of that name (exact match), or nullptr.
    const StoredControl* Find(const QString& controlName) const;
};

// Parses a form's JSON; on a malformed file returns nothing and, if error is
// given, says what is wrong.
std::optional<StoredForm> ParseStoredForm(const QByteArray& json, QString* error = nullptr);
// Reads and parses a file (a resource path such as ":/forms/frmMain.json" too).
std::optional<StoredForm> LoadStoredForm(const QString& path, QString* error = nullptr);

}  // namespace qsc
