#pragma once
// Saving a picture as a bitmap or GIF file: the writers that the save
// command and the command line share, which need Qt Core only.
#include <QString>

#include "capture/picture.h"
#include "platform/image_io/atomic_write.h"

namespace qsc {

// True when the picture holds pixels that can be written; a 0 x 0 capture
// is a picture (it has a Handle) but has nothing to write.
bool HasPixelsToSave(const Picture& picture);
// What a save of such a picture says, in the user's language.
QString NoPixelsToSaveText();

// Writes the picture as a bitmap file under exactly this name (no extension
// added): 24-bit, or 8-bit with its palette when it has one. The write is an
// atomic replace (or, with WhenNameTaken::Number, the first free numbered
// name). Returns an empty string on success, else what failed.
QString SavePicture(const Picture& picture, const QString& path,
                    WhenNameTaken whenTaken = WhenNameTaken::Replace);

// Writes the picture as a GIF file under exactly this name, as SavePicture
// does a bitmap: its colours exactly when it has at most 256 (or a palette),
// otherwise 256 chosen for it, dithered (gif_encoder.h). A picture wider or
// taller than a GIF holds is refused, and says so.
QString SavePictureAsGif(const Picture& picture, const QString& path,
                         WhenNameTaken whenTaken = WhenNameTaken::Replace);

}  // namespace qsc
