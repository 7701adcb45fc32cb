// The two dispatch tables: every key, keys in the wrong case, unknown keys,
// and keys of the other table.
#include <gtest/gtest.h>

#include "app/command_dispatch.h"
#include "app/recording_commands.h"

namespace qsc {
namespace {

using Calls = std::vector<std::string>;

// One row of a table: the key handed to the dispatcher, the value it must return, and the exact
// calls it must make, in order. A row with matched false has an empty list, so an unknown key must
// not trigger even a partial action.
struct DispatchCase {
    const char* key;
    bool matched;
    Calls calls;
};

const std::string kSite = QSC_SITE_ROOT;

class ButtonDispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(ButtonDispatch, RunsTheRowOfTheKey) {
    // The recorder is new for each row, so the calls compared below come from this key alone.
    test::RecordingCommands commands;
    EXPECT_EQ(DispatchButtonClick(GetParam().key, commands), GetParam().matched);
    EXPECT_EQ(commands.calls, GetParam().calls);
}

// Order inside a row counts: "Capture" must set mode 1 before it captures. The one lower-case key
// is "help", so "Help" belongs to the refused rows.
INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonDispatch,
    testing::Values(
        DispatchCase{"Capture", true, {"mode 1", "CaptureDesktop"}},
        DispatchCase{"Open", true, {"OpenImage"}},
        DispatchCase{"SaveIt", true, {"SaveImage"}},
        DispatchCase{"About", true, {"ShowAboutWindow"}},
        DispatchCase{"help", true, {"OpenLink " + kSite + "/index.php?option=com_content&view=article&id=46&Itemid=37"}},
        DispatchCase{"Home", true, {"OpenLink " + kSite + "/"}},
        DispatchCase{"Register", true, {"OpenLink " + kSite + "/index.php?option=com_user&task=register"}},
        // Compared exactly: case, spaces and the menu's keys do not match.
        DispatchCase{"capture", false, {}}, DispatchCase{"CAPTURE", false, {}}, DispatchCase{"Help", false, {}},
        DispatchCase{"saveit", false, {}}, DispatchCase{"home", false, {}}, DispatchCase{"Capture ", false, {}},
        DispatchCase{"Desktop", false, {}}, DispatchCase{"Area", false, {}}, DispatchCase{"Donate", false, {}},
        DispatchCase{"", false, {}}));

// A fixture class of its own keeps these rows apart from the button rows, although both suites
// share the row type and the prefix Keys.
class MenuDispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(MenuDispatch, RunsTheRowOfTheKey) {
    test::RecordingCommands commands;
    EXPECT_EQ(DispatchButtonMenuClick(GetParam().key, commands), GetParam().matched);
    EXPECT_EQ(commands.calls, GetParam().calls);
}

// "Capture" and "Open" are valid button keys and must be refused here, which shows that neither
// table falls back on the other. "Area" is the one row that expects mode 3.
INSTANTIATE_TEST_SUITE_P(Keys, MenuDispatch,
                         testing::Values(DispatchCase{"Desktop", true, {"mode 1", "CaptureDesktop"}},
                                         DispatchCase{"Active", true, {"mode 1", "CaptureActiveWindow"}},
                                         DispatchCase{"Area", true, {"mode 3", "StartAreaCapture"}},
                                         DispatchCase{"desktop", false, {}}, DispatchCase{"ACTIVE", false, {}},
                                         DispatchCase{"area", false, {}}, DispatchCase{"Active Window", false, {}},
                                         DispatchCase{"Capture", false, {}}, DispatchCase{"Open", false, {}},
                                         DispatchCase{"", false, {}}));

}  // namespace
}  // namespace qsc
