#pragma once
// The lines the clipboard keeper says on its standard output once it has
// tried to take the clipboard (anything else is what failed): the command
// line that started it counts either as done.
namespace qsc {

// It holds the clipboard and serves it.
inline constexpr char kKeeperReady[] = "ready";
// A newer capture of ours took the clipboard in the same moment: that one's
// picture is there, which would have replaced this one's a moment later.
inline constexpr char kKeeperReplaced[] = "replaced by a newer capture";

}  // namespace qsc
