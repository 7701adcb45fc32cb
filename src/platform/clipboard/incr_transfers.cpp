/*
 * Tracks transfers in a list per window, with size_ holding the total over all lists. A window's
 * entry is erased together with its last transfer, so a key in the map means that window still has
 * work. The results of Begin, End, DropWindow and DropIdle tell the caller when a window gains its
 * first transfer or loses its last.
 */
#include "platform/clipboard/incr_transfers.h"

#include <algorithm>

namespace qsc {

IncrTransfers::Start IncrTransfers::Begin(uint32_t window, uint32_t property, Clock::time_point now) {
    const auto found = windows_.find(window);
    if (found != windows_.end()) {
        for (Transfer& transfer : found->second) {
            if (transfer.property != property) continue;
            transfer = Transfer{property, 0, now};
            return Start::Restarted;
        }
    }
    // Tested after the restart case, which adds nothing to size_: with 64 under way, a repeated
    // request still restarts.
    if (size_ >= kMostTransfers) return Start::Refused;
    ++size_;
    if (found != windows_.end()) {
        found->second.push_back(Transfer{property, 0, now});
        return Start::Started;
    }
    windows_.emplace(window, std::vector<Transfer>{Transfer{property, 0, now}});
    return Start::WatchWindow;
}

// The pointer leads into the window's vector, so a later Begin, End or drop can invalidate it.
// Progress in sent and lastActive is recorded through it.
IncrTransfers::Transfer* IncrTransfers::Find(uint32_t window, uint32_t property) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return nullptr;
    for (Transfer& transfer : found->second) {
        if (transfer.property == property) return &transfer;
    }
    return nullptr;
}

bool IncrTransfers::End(uint32_t window, uint32_t property) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return false;
    const size_t erased =
        std::erase_if(found->second, [property](const Transfer& t) { return t.property == property; });
    size_ -= erased;
    if (erased == 0 || !found->second.empty()) return false;
    windows_.erase(found);
    return true;
}

bool IncrTransfers::DropWindow(uint32_t window) {
    const auto found = windows_.find(window);
    if (found == windows_.end()) return false;
    size_ -= found->second.size();
    windows_.erase(found);
    return true;
}

std::vector<uint32_t> IncrTransfers::DropIdle(Clock::time_point now) {
    std::vector<uint32_t> left;
    for (auto it = windows_.begin(); it != windows_.end();) {
        // The comparison is strict: a transfer idle for exactly 30 seconds stays, and one idle any
        // longer goes.
        size_ -= std::erase_if(it->second, [now](const Transfer& t) { return now - t.lastActive > kIdleLimit; });
        if (!it->second.empty()) {
            ++it;
            continue;
        }
        left.push_back(it->first);
        // erase returns the next entry, so the loop does not advance again.
        it = windows_.erase(it);
    }
    return left;
}

std::optional<IncrTransfers::Clock::time_point> IncrTransfers::NextIdleDeadline() const {
    std::optional<Clock::time_point> first;
    for (const auto& [window, transfers] : windows_) {
        for (const Transfer& transfer : transfers) {
            const Clock::time_point deadline = transfer.lastActive + kIdleLimit;
            if (!first || deadline < *first) first = deadline;
        }
    }
    return first;
}

}  // namespace qsc
