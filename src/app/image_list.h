#pragma once
// ImageList1: the main window's 19 pictures of 32 x 32 pixels (our own SVG
// drawings under resources/icons), addressed by 1-based index as the toolbar
// buttons name them.
#include <QIcon>
#include <QString>

namespace qsc {

class ImageList {
public:
    static constexpr int kCount = 19;
    static constexpr int kImageSize = 32;

    // Resource path of picture `index` (1..kCount), e.g. ":/icons/camera.svg";
    // empty outside that range.
    static QString Path(int index);
    // Picture `index` as an icon; a null icon outside the range.
    static QIcon Icon(int index);
};

}  // namespace qsc
