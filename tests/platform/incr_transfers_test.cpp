// The table of the clipboard keeper's transfers in pieces: a requestor that
// goes takes its transfers with it, however many came and went before; no
// more than kMostTransfers are under way, and a request beyond them is
// refused until one ends; a transfer idle for kIdleLimit is dropped; the
// table says when a window has no transfer left, so the keeper stops
// watching it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/clipboard/incr_transfers.h"

namespace qsc {
namespace {

using Clock = IncrTransfers::Clock;
using std::chrono::seconds;

const Clock::time_point kStart{seconds(1000)};

TEST(IncrTransfers, RequestorsThatGoLeaveNothingBehind) {
    IncrTransfers transfers;
    // Far more requestors than may be under way at once, each gone in the
    // middle of its transfer.
    for (uint32_t window = 1; window <= 100000; ++window) {
        ASSERT_EQ(transfers.Begin(window, 7, kStart), IncrTransfers::Start::WatchWindow) << window;
        ASSERT_EQ(transfers.Size(), 1u);
        EXPECT_TRUE(transfers.DropWindow(window));
        ASSERT_EQ(transfers.Size(), 0u);
    }
    EXPECT_FALSE(transfers.DropWindow(5)) << "a window dropped once has nothing more to drop";
    EXPECT_EQ(transfers.Find(5, 7), nullptr);
    EXPECT_EQ(transfers.NextIdleDeadline(), std::nullopt);
}

TEST(IncrTransfers, AtMostSoManyAreUnderWay) {
    IncrTransfers transfers;
    const uint32_t most = IncrTransfers::kMostTransfers;
    for (uint32_t window = 1; window <= most; ++window)
        ASSERT_EQ(transfers.Begin(window, 7, kStart), IncrTransfers::Start::WatchWindow) << window;
    EXPECT_EQ(transfers.Begin(most + 1, 7, kStart), IncrTransfers::Start::Refused);
    EXPECT_EQ(transfers.Begin(1, 8, kStart), IncrTransfers::Start::Refused)
        << "another property of a window counts too";
    EXPECT_EQ(transfers.Size(), most);
    EXPECT_EQ(transfers.Find(most + 1, 7), nullptr);

    // A requestor asking again for the same property starts its transfer anew, in its place.
    transfers.Find(3, 7)->sent = 500;
    EXPECT_EQ(transfers.Begin(3, 7, kStart), IncrTransfers::Start::Restarted);
    EXPECT_EQ(transfers.Find(3, 7)->sent, 0u);
    EXPECT_EQ(transfers.Size(), most);

    // A transfer that ends, and a requestor that goes, each free a place.
    EXPECT_TRUE(transfers.End(2, 7));
    EXPECT_EQ(transfers.Begin(most + 1, 7, kStart), IncrTransfers::Start::WatchWindow);
    EXPECT_EQ(transfers.Begin(most + 2, 7, kStart), IncrTransfers::Start::Refused);
    EXPECT_TRUE(transfers.DropWindow(5));
    EXPECT_EQ(transfers.Begin(most + 2, 7, kStart), IncrTransfers::Start::WatchWindow);
    EXPECT_EQ(transfers.Size(), most);
}

TEST(IncrTransfers, AWindowIsWatchedWhileAnyOfItsTransfersIsUnderWay) {
    IncrTransfers transfers;
    EXPECT_EQ(transfers.Begin(9, 1, kStart), IncrTransfers::Start::WatchWindow);
    EXPECT_EQ(transfers.Begin(9, 2, kStart), IncrTransfers::Start::Started) << "the window is watched already";
    EXPECT_EQ(transfers.Begin(10, 1, kStart), IncrTransfers::Start::WatchWindow);
    EXPECT_EQ(transfers.Size(), 3u);
    EXPECT_FALSE(transfers.End(9, 1)) << "the window's other transfer goes on";
    EXPECT_EQ(transfers.Find(9, 1), nullptr);
    ASSERT_NE(transfers.Find(9, 2), nullptr);
    EXPECT_TRUE(transfers.End(9, 2));
    EXPECT_FALSE(transfers.End(9, 2)) << "a transfer ends once";
    EXPECT_EQ(transfers.Size(), 1u);

    // A window that goes takes every transfer of its own, and only those.
    EXPECT_EQ(transfers.Begin(10, 2, kStart), IncrTransfers::Start::Started);
    EXPECT_EQ(transfers.Begin(11, 1, kStart), IncrTransfers::Start::WatchWindow);
    EXPECT_TRUE(transfers.DropWindow(10));
    EXPECT_EQ(transfers.Size(), 1u);
    EXPECT_NE(transfers.Find(11, 1), nullptr);
}

TEST(IncrTransfers, TransfersIdleTooLongAreDropped) {
    IncrTransfers transfers;
    const seconds limit = IncrTransfers::kIdleLimit;
    transfers.Begin(1, 7, kStart);
    transfers.Begin(2, 7, kStart + seconds(5));
    transfers.Begin(2, 8, kStart + seconds(10));
    EXPECT_EQ(transfers.NextIdleDeadline(), kStart + limit);
    EXPECT_TRUE(transfers.DropIdle(kStart + limit).empty()) << "not idle for longer than the limit yet";

    // Window 1's requestor takes a piece: it is busy again.
    transfers.Find(1, 7)->lastActive = kStart + seconds(20);
    EXPECT_EQ(transfers.NextIdleDeadline(), kStart + seconds(5) + limit);

    // Window 2's first transfer is idle too long: it goes, the window keeps its second.
    EXPECT_TRUE(transfers.DropIdle(kStart + seconds(6) + limit).empty());
    EXPECT_EQ(transfers.Find(2, 7), nullptr);
    EXPECT_NE(transfers.Find(2, 8), nullptr);
    EXPECT_EQ(transfers.Size(), 2u);

    // Then both windows are left without any: the keeper stops watching them.
    std::vector<uint32_t> left = transfers.DropIdle(kStart + seconds(21) + limit);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(transfers.Size(), 0u);
    EXPECT_EQ(transfers.NextIdleDeadline(), std::nullopt);
}

}  // namespace
}  // namespace qsc
