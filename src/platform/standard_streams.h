#pragma once
// The standard streams a process was started with. A stream that was closed
// leaves its number free, and the next file the process opens takes it: the
// X connection would become standard output, and a picture or a message
// meant for the stream would be written into it.

namespace qsc {

// Gives every one of descriptors 0, 1 and 2 that is closed /dev/null, so no
// other file can take its number; those that are open stay as they are.
// Standard output gets /dev/null opened for reading only, so that it still
// takes no output, as when it was closed (StandardOutputWritable is false).
// To be called first in main, before anything opens a descriptor.
void OpenClosedStandardStreams();

// False when standard output cannot be written: it was closed at start, or
// is open for reading only.
bool StandardOutputWritable();

}  // namespace qsc
