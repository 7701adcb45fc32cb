// OpenLinkInBrowser: web addresses reach the opener unchanged (but for the
// scheme's case); anything the
// desktop would hand to another kind of program is refused.
#include <gtest/gtest.h>

#include <vector>

#include "platform/shell/open_link.h"

namespace qsc {
namespace {

struct LinkCase {
    const char* address;
    bool opened;
    const char* passed = nullptr;  // what the opener gets, when not the address itself
};

class OpenLink : public testing::TestWithParam<LinkCase> {};

TEST_P(OpenLink, PassesOnlyWebAddressesUnchanged) {
    std::vector<QString> seen;
    ScopedLinkOpener recorder([&seen](const QUrl& url) {
        seen.push_back(url.toString(QUrl::FullyEncoded));
        return true;
    });
    EXPECT_EQ(OpenLinkInBrowser(GetParam().address), GetParam().opened);
    if (GetParam().opened) {
        const char* passed = GetParam().passed ? GetParam().passed : GetParam().address;
        EXPECT_EQ(seen, std::vector<QString>{passed});
    } else {
        EXPECT_TRUE(seen.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenLink,
    testing::Values(LinkCase{"https://www.example.com/index.php?option=com_user&task=register", true},
                    LinkCase{"http://www.example.com/", true}, LinkCase{"HTTPS://www.example.com/", true, "https://www.example.com/"},
                    LinkCase{"mailto:someone@example.com", true}, LinkCase{"file:///etc/passwd", false},
                    LinkCase{"/usr/bin/xterm", false}, LinkCase{"javascript:alert(1)", false},
                    LinkCase{"ftp://example.com/", false}, LinkCase{"", false},
                    LinkCase{"https://exa mple.com/", false}));

TEST(OpenLink, TheOpenerComesBackWhenTheOverrideEnds) {
    int outer = 0;
    int inner = 0;
    ScopedLinkOpener first([&outer](const QUrl&) { return ++outer > 0; });
    {
        ScopedLinkOpener second([&inner](const QUrl&) { return ++inner > 0; });
        OpenLinkInBrowser("https://example.com/");
    }
    OpenLinkInBrowser("https://example.com/");
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

}  // namespace
}  // namespace qsc
