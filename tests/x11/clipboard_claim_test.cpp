// Taking the clipboard as a keeper of ours, on an X server of the test's own.
// The keeper asks for it from a time of its own; whoever took it after that
// time (between the keeper's time and its claim, as captures run side by
// side do) holds it still. A keeper of ours there is a newer capture, which
// replaces this one: it gives way. Another program there is a reason to fail.
// Whoever held it before the keeper's time loses it to the keeper.
#include <gtest/gtest.h>

#include "platform/clipboard/selection_claim.h"
#include "support/clipboard_client.h"
#include "support/private_x_server.h"

namespace qsc {
namespace {

// Who takes the clipboard around the keeper's time.
enum class Holder { Nobody, Keeper, Another, AnotherNamedLikeAKeeper, AnotherThatWent };

struct ClaimCase {
    const char* name;
    Holder before;  // took it before the keeper's time
    Holder after;   // took it after the keeper's time, before its claim
    Holder last;    // took it after that one, still before the claim
    SelectionClaim expected;
};

class ClipboardClaim : public testing::TestWithParam<ClaimCase> {};

TEST_P(ClipboardClaim, WhoHoldsTheClipboardAfterTheClaim) {
    const ClaimCase& c = GetParam();
    test::PrivateXServer server(16, 16);
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    test::ClipboardClient keeper(server.Display());
    test::ClipboardClient others(server.Display());
    ASSERT_TRUE(keeper.Connected() && others.Connected());
    const xcb_window_t ours = keeper.NewWindow();
    MarkAsKeeperWindow(keeper.Connection(), ours);

    const auto window = [&others](Holder holder) {
        const xcb_window_t window = others.NewWindow();
        if (holder == Holder::Keeper) MarkAsKeeperWindow(others.Connection(), window);
        if (holder == Holder::AnotherNamedLikeAKeeper) {
            // The keeper's name without its class.
            static const char kName[] = "clipboard";
            xcb_change_property(others.Connection(), XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                                XCB_ATOM_STRING, 8, sizeof kName - 1, kName);
        }
        return window;
    };
    const auto take = [&](Holder holder, xcb_timestamp_t after) {
        if (holder == Holder::Nobody) return after;
        const xcb_window_t taker = window(holder);
        const xcb_timestamp_t time = others.ServerTimeAfter(taker, after);
        EXPECT_EQ(others.Own(taker, time), taker);
        // Its window goes, and the clipboard with it.
        if (holder == Holder::AnotherThatWent) others.Destroy(taker);
        return time;
    };
    const xcb_timestamp_t before = take(c.before, 0);
    const xcb_timestamp_t keeperTime = keeper.ServerTimeAfter(ours, before);
    const xcb_timestamp_t after = take(c.after, keeperTime);
    take(c.last, after);

    EXPECT_EQ(ClaimSelection(keeper.Connection(), ours, keeper.Clipboard(), keeperTime), c.expected);
    // What the claim said is what the X server says.
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        keeper.Connection(), xcb_get_selection_owner(keeper.Connection(), keeper.Clipboard()), nullptr);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->owner == ours, c.expected == SelectionClaim::Owned);
    std::free(owner);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, ClipboardClaim,
    testing::Values(
        ClaimCase{"nobody", Holder::Nobody, Holder::Nobody, Holder::Nobody, SelectionClaim::Owned},
        ClaimCase{"another_program_before", Holder::Another, Holder::Nobody, Holder::Nobody, SelectionClaim::Owned},
        ClaimCase{"an_older_keeper", Holder::Keeper, Holder::Nobody, Holder::Nobody, SelectionClaim::Owned},
        ClaimCase{"a_newer_keeper", Holder::Nobody, Holder::Keeper, Holder::Nobody,
                  SelectionClaim::ReplacedByNewerKeeper},
        ClaimCase{"a_newer_keeper_over_another_program", Holder::Another, Holder::Keeper, Holder::Nobody,
                  SelectionClaim::ReplacedByNewerKeeper},
        ClaimCase{"another_program_in_between", Holder::Nobody, Holder::Another, Holder::Nobody,
                  SelectionClaim::HeldByAnother},
        ClaimCase{"another_program_over_a_newer_keeper", Holder::Nobody, Holder::Keeper, Holder::Another,
                  SelectionClaim::HeldByAnother},
        ClaimCase{"another_program_that_went_again", Holder::Nobody, Holder::AnotherThatWent, Holder::Nobody,
                  SelectionClaim::HeldByAnother},
        ClaimCase{"another_program_named_like_a_keeper", Holder::Nobody, Holder::AnotherNamedLikeAKeeper,
                  Holder::Nobody, SelectionClaim::HeldByAnother}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qsc
