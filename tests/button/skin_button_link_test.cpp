// SkinButton::OpenLink's result codes (the table in docs/skinbutton.md): above 32 once the
// desktop's opener has started, the failure's number otherwise.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "button/skin_button.h"
#include "support/fake_opener.h"

namespace qsc {
namespace {

using test::FakeOpener;

struct CodeCase {
    const char* address;
    FakeOpener::Kind opener;
    int32_t code;
};

// googletest finds this by the argument's type and uses it to show the case in messages, so it
// must stay in the same namespace as CodeCase.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.address << " -> " << c.code; }

class OpenLinkCode : public testing::TestWithParam<CodeCase> {};

TEST_P(OpenLinkCode, TellsWhetherTheHandOverStarted) {
    // The fake opener has to be in place before OpenLink looks for one.
    FakeOpener opener(GetParam().opener);
    SkinButton button;
    EXPECT_EQ(button.OpenLink(GetParam().address), GetParam().code);
    if (GetParam().code > 32) {
        // The opener runs on its own, so its call is waited for. One call is expected, with the
        // address as its single argument.
        EXPECT_EQ(opener.WaitForCalls(1), (std::vector<QStringList>{{GetParam().address}}));
    }
}

// The same https address gives 42, 5 or 31 depending on the opener; with a working opener the
// address decides, as in 2 for a missing file.
INSTANTIATE_TEST_SUITE_P(
    Results, OpenLinkCode,
    testing::Values(CodeCase{"https://www.example.com/", FakeOpener::Kind::Recording, 42},
                    CodeCase{"mailto:support@example.com", FakeOpener::Kind::Recording, 42},
                    CodeCase{"/nonexistent/picture.bmp", FakeOpener::Kind::Recording, 2},
                    CodeCase{"", FakeOpener::Kind::Recording, 2},
                    CodeCase{"https://www.example.com/", FakeOpener::Kind::Broken, 5},
                    CodeCase{"gopher://example.com/", FakeOpener::Kind::Recording, 31},
                    CodeCase{"https://www.example.com/", FakeOpener::Kind::Absent, 31}));

}  // namespace
}  // namespace qsc
