#pragma once
// Taking the clipboard as one of our keepers. Captures run side by side each
// start a keeper; the X server gives the clipboard to the one whose time is
// latest, so a keeper may find, right after its own claim, another keeper
// of ours holding it: a newer capture, which replaces this one as it would a
// moment later anyway. Our keepers' windows carry a mark (their WM_CLASS) by
// which a keeper tells such a newer capture of ours from another program; it
// gives way to the former, and only the latter is a reason to fail.
#include <cstdint>

struct xcb_connection_t;

namespace qsc {

enum class SelectionClaim {
    Owned,                  // the window holds the selection
    ReplacedByNewerKeeper,  // a keeper of ours took it after the claim's time
    HeldByAnother,          // another program took it after the claim's time, or took it and let it go
};

// Marks the window as a clipboard keeper of ours.
void MarkAsKeeperWindow(xcb_connection_t* connection, uint32_t window);

// Makes the window the owner of the selection from `time` on (a time of the
// X server's, from an event) and says who holds it then. The claim and the
// look at the holder are one step for the X server (it serves no other
// client meanwhile), so the holder named is the one that took it last.
SelectionClaim ClaimSelection(xcb_connection_t* connection, uint32_t window, uint32_t selection, uint32_t time);

}  // namespace qsc
