#pragma once
// The pastes of large contents a clipboard owner has under way (the ICCCM's
// INCR transfers), by requestor window: each sends its next piece when the
// requestor deletes the property the last one went into. A requestor may go
// in the middle (its window destroyed) or stop reading; the owner drops such
// transfers (DropWindow, DropIdle), and the table holds at most
// kMostTransfers at once, refusing more, so that no stream of requests, of
// any length, grows the owner or slows the lookup each piece makes (a hash
// by window).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qsc {

class IncrTransfers {
public:
    using Clock = std::chrono::steady_clock;

    // At most this many transfers at once, to all requestors together.
    static constexpr size_t kMostTransfers = 64;
    // A transfer whose requestor has taken no piece for this long is dropped.
    static constexpr std::chrono::seconds kIdleLimit{30};

    struct Transfer {
        uint32_t property = 0;
        size_t sent = 0;  // bytes sent so far
        Clock::time_point lastActive;
    };

    enum class Start {
        Refused,      // kMostTransfers are under way: the request is refused
        WatchWindow,  // started, the window's first: its changes matter from now on
        Started,      // started beside another transfer to the window
        Restarted,    // the window asked again into the same property: from the start
    };
    // Starts a transfer into the window's property, at `now`.
    Start Begin(uint32_t window, uint32_t property, Clock::time_point now);

    // The transfer into the window's property; null when there is none.
    Transfer* Find(uint32_t window, uint32_t property);

    // Ends the transfer; true when the window then has none left (its
    // changes matter no more). False when there was no such transfer or the
    // window has others.
    bool End(uint32_t window, uint32_t property);

    // Forgets every transfer to the window (it was destroyed); true when
    // there was any.
    bool DropWindow(uint32_t window);

    // Forgets the transfers idle for longer than kIdleLimit at `now`;
    // returns the windows that are left with none.
    std::vector<uint32_t> DropIdle(Clock::time_point now);

    // When the first transfer under way would be idle too long; nullopt
    // when none is under way.
    std::optional<Clock::time_point> NextIdleDeadline() const;

    // How many transfers are under way.
    size_t Size() const { return size_; }

private:
    // A window's transfers: few (one a property), so a list.
    std::unordered_map<uint32_t, std::vector<Transfer>> windows_;
    size_t size_ = 0;
};

}  // namespace qsc
