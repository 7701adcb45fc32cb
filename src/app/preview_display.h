#pragma once
// What the commands and the area overlay need of the preview: a picture shown
// one picture pixel per device pixel from the workspace's corner, and the
// picture read back.
#include "capture/picture.h"

namespace qsc {

class PreviewDisplay {
public:
    virtual ~PreviewDisplay() = default;
    // Takes the picture, sizes the preview to it and shows the preview.
    virtual void ShowPicture(const Picture& picture) = 0;
    virtual const Picture& ShownPicture() const = 0;
    // The preview's pixels as the screen shows them, as a picture: what
    // "Save" writes for a desktop or window capture.
    virtual Picture ShownImage() const = 0;
};

}  // namespace qsc
