#include "app/image_list.h"

namespace qsc {

namespace {
// In image-list order. The toolbar uses 2, 3, 9, 12, 14 and 15.
constexpr const char* kPictures[ImageList::kCount] = {
    "printer",             // 1
    "hand-writing",        // 2  a hand writing on paper: "Register"
    "globe",               // 3  "Home"
    "scissors",            // 4
    "floppy-disk",         // 5
    "magnifier",           // 6
    "clipboard",           // 7
    "envelope",            // 8
    "folder-document",     // 9  a folder with a document: "Save"
    "monitor",             // 10
    "selection-rectangle", // 11
    "document-question",   // 12 a document with a question mark: "Help"
    "trash-can",           // 13
    "camera",              // 14 "Capture Image"
    "framed-picture",      // 15 a picture in a window frame: "View Image", "About"
    "star",                // 16
    "gear",                // 17
    "pencil",              // 18
    "exit-door",           // 19
};
}  // namespace

QString ImageList::Path(int index) {
    if (index < 1 || index > kCount) return {};
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kPictures[index - 1]));
}

QIcon ImageList::Icon(int index) {
    const QString path = Path(index);
    return path.isEmpty() ? QIcon() : QIcon(path);
}

}  // namespace qsc
