#pragma once
// Holds the X11 clipboard (the CLIPBOARD selection) with bytes of one type,
// as a program that copied them does: it answers every paste until another
// client takes the clipboard. Large contents go in pieces (the ICCCM's INCR
// transfer), so a whole screen's picture reaches any pasting program.
#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace qsc {

class SelectionOwner {
public:
    // Connects to `display` (the DISPLAY variable's when null) and takes the
    // clipboard with `bytes` of type `mimeType` (for example "image/png").
    SelectionOwner(std::string mimeType, std::vector<uint8_t> bytes, const char* display = nullptr);
    ~SelectionOwner();
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    // True when this owner holds the clipboard; else Error() says why not.
    bool Owns() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    // Answers requests for the clipboard until another client takes it or
    // the X server goes away.
    void Serve();

    // The largest piece sent in one property change; contents larger than
    // this go in an INCR transfer.
    static constexpr size_t kPieceBytes = 256 * 1024;

private:
    struct Transfer;
    void Answer(const void* request);
    void SendNextPiece(uint32_t requestor, uint32_t property);

    std::string mimeType_;
    std::vector<uint8_t> bytes_;
    std::string error_;
    xcb_connection_t* connection_ = nullptr;
    uint32_t window_ = 0;
    uint32_t ownedSince_ = 0;
    struct Atoms {
        uint32_t clipboard = 0, targets = 0, timestamp = 0, incr = 0, type = 0, atom = 0, integer = 0;
    } atoms_;
    std::vector<Transfer> transfers_;
};

}  // namespace qsc
