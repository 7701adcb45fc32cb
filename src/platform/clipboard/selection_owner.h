#pragma once
// Holds the X11 clipboard (the CLIPBOARD selection) with bytes of one type,
// as a program that copied them does: it answers every paste until another
// client takes the clipboard. Large contents go in pieces (the ICCCM's INCR
// transfer), so a whole screen's picture reaches any pasting program; the
// transfers under way are bounded and forgotten when their requestor goes
// (incr_transfers.h).
#include <cstdint>
#include <span>
#include <string>

#include "platform/clipboard/incr_transfers.h"

struct xcb_connection_t;

namespace qsc {

class SelectionOwner {
public:
    // Connects to `display` (the DISPLAY variable's when null) and takes the
    // clipboard with `bytes` of type `mimeType` (for example "image/png"),
    // as a keeper of ours (selection_claim.h). The bytes are the caller's,
    // and must stay while the owner serves them.
    SelectionOwner(std::string mimeType, std::span<const uint8_t> bytes, const char* display = nullptr);
    ~SelectionOwner();
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    // True when this owner holds the clipboard.
    bool Owns() const { return error_.empty() && !replaced_; }
    // True when a newer keeper of ours took the clipboard in the same moment:
    // nothing is left to serve, and nothing failed.
    bool Replaced() const { return replaced_; }
    // Why the clipboard could not be taken; empty when it was (or Replaced()).
    const std::string& Error() const { return error_; }

    // Answers requests for the clipboard until another client takes it or
    // the X server goes away.
    void Serve();

    // The largest piece sent in one property change; contents larger than
    // this go in an INCR transfer.
    static constexpr size_t kPieceBytes = 256 * 1024;

private:
    // Deals with one event; false once the clipboard is no longer ours.
    bool Handle(const void* event);
    void Answer(const void* request);
    void SendNextPiece(uint32_t requestor, uint32_t property);
    // The requestor's property changes and its end matter, or no more.
    void Watch(uint32_t requestor, bool watch);
    void DropIdleTransfers();

    std::string mimeType_;
    std::span<const uint8_t> bytes_;
    std::string error_;
    bool replaced_ = false;
    xcb_connection_t* connection_ = nullptr;
    uint32_t window_ = 0;
    uint32_t ownedSince_ = 0;
    struct Atoms {
        uint32_t clipboard = 0, targets = 0, timestamp = 0, incr = 0, type = 0, atom = 0, integer = 0;
    } atoms_;
    IncrTransfers transfers_;
};

}  // namespace qsc
