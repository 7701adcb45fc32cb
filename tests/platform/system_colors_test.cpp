// The system colour table: seeding from a palette, overrides, change notices
// and the translation of system colour values.
#include <gtest/gtest.h>

#include <QPalette>
#include <QGuiApplication>

#include "platform/raster/surface.h"
#include "platform/system_colors.h"

namespace qsc {
namespace {

// Counts the change notices of the table while it lives.
class ChangeCounter {
public:
    ChangeCounter()
        : connection_(QObject::connect(&SystemColors::Instance(), &SystemColors::Changed,
                                       [this] { ++count_; })) {}
    // The connection has no receiver object that would end it, and the table is one shared
    // instance that outlives the test. Without the disconnect, a later change would add to a
    // counter that no longer exists.
    ~ChangeCounter() { QObject::disconnect(connection_); }
    int count() const { return count_; }

private:
    int count_ = 0;
    QMetaObject::Connection connection_;
};

class SystemColorsTest : public testing::Test {
protected:
    // The tests share one table, so an override left behind would show up in the next test's
    // colours.
    void TearDown() override { SystemColors::Instance().ClearOverrides(); }
};

TEST_F(SystemColorsTest, PaletteRolesSeedTheTable) {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Dark, QColor(7, 8, 9));
    // Grey text is seeded from the Disabled group; the other roles set here are read from Active.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(10, 11, 12));
    palette.setColor(QPalette::Active, QPalette::ToolTipBase, QColor(13, 14, 15));
    auto& table = SystemColors::Instance();
    ChangeCounter changed;
    table.SeedFromPalette(palette);
    // Five roles are set, yet the whole seeding sends a single notice.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), Rgb(1, 2, 3));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), Rgb(4, 5, 6));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), Rgb(7, 8, 9));
    EXPECT_EQ(GetSysColor(COLOR_GRAYTEXT), Rgb(10, 11, 12));
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), Rgb(13, 14, 15));
    // No palette role: the classic value.
    EXPECT_EQ(GetSysColor(COLOR_INACTIVECAPTION), Rgb(128, 128, 128));
    table.SeedFromPalette(palette);  // same colours: no notice
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(SystemColorsTest, OverridesWinOverThePaletteUntilCleared) {
    auto& table = SystemColors::Instance();
    const Color seeded = GetSysColor(COLOR_BTNFACE);
    // Flipping each bit of the three colour bytes gives a colour that differs from whatever the
    // palette holds, so the override is sure to be a change: 0x00C8D0D4 would become 0x00372F2B.
    const Color other = seeded ^ 0x00FFFFFF;
    ChangeCounter changed;
    table.Override(COLOR_BTNFACE, other);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), other);
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Button, QColor(9, 9, 9));
    table.SeedFromPalette(palette);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), other);
    table.ClearOverrides();  // back to the application's palette
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), seeded);
    // The override and the clearing each change the button face. The reseed between them may also
    // announce other roles that differ, so only a lower bound holds.
    EXPECT_GE(changed.count(), 2);
}

TEST_F(SystemColorsTest, ApplicationPaletteChangeReseedsAndAnnounces) {
    const QPalette saved = QGuiApplication::palette();
    ChangeCounter changed;
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(21, 22, 23));
    QGuiApplication::setPalette(palette);
    // No events are processed before these checks, so the table must have reseeded by the time
    // setPalette returns.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), Rgb(21, 22, 23));
    QGuiApplication::setPalette(saved);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), FromQColor(saved.color(QPalette::Button)));
}

TEST_F(SystemColorsTest, InvalidIndicesGiveBlackAndAreNotStored) {
    auto& table = SystemColors::Instance();
    // One index below the table, a gap inside it, the first past its end and one far beyond. The
    // value offered is not zero, so a stored override could not pass for black.
    for (int index : {-1, 25, 31, 255}) {
        table.Override(index, 0x00123456);
        EXPECT_EQ(GetSysColor(index), 0u) << index;
        EXPECT_FALSE(SystemColors::IsValidIndex(index)) << index;
    }
}

// The high byte 0x80 marks a system colour and the other three bytes together are its index:
// 0x80000011 is index 17, while 0x8000010F is index 271 and is refused, not cut down to 15.
TEST_F(SystemColorsTest, TranslateOleColor) {
    auto& table = SystemColors::Instance();
    table.Override(COLOR_BTNFACE, 0x00C8D0D4);
    table.Override(COLOR_GRAYTEXT, 0x00808081);
    const struct {
        Color in;
        Color out;
    } cases[] = {
        {0x8000000F, 0x00C8D0D4},    // button face
        {0x80000011, 0x00808081},    // grey text
        {0x80000000, GetSysColor(COLOR_SCROLLBAR)},
        {0x8000001E, GetSysColor(COLOR_MENUBAR)},
        {0x00000000, 0x00000000},    // plain colours unchanged
        {0x00FF8000, 0x00FF8000},
        {0x00FFFFFF, 0x00FFFFFF},
        {0x80000019, kInvalidColor},  // index 25 names nothing
        {0x8000001F, kInvalidColor},  // past the table
        {0x800000FF, kInvalidColor},
        {0x8000010F, kInvalidColor},  // bits in the middle bytes
        {0x01000005, kInvalidColor},  // palette index: no palette here
        {0x02FF0000, kInvalidColor},
        {0xFFFFFFFF, kInvalidColor},
    };
    for (const auto& c : cases) EXPECT_EQ(TranslateOleColor(c.in), c.out) << std::hex << c.in;
}

TEST_F(SystemColorsTest, SurfaceTranslatesSystemColoursForBackAndForeColor) {
    SystemColors::Instance().Override(COLOR_BTNFACE, 0x00010203);
    Surface s(2, 2);
    s.SetBackColor(0x8000000F);
    EXPECT_EQ(s.BackColor(), 0x00010203u);
    // Nothing has been drawn, so setting the back colour alone has to reach the pixels, down to
    // the last one of the 2 x 2 surface.
    EXPECT_EQ(s.GetPixel(1, 1), 0x00010203u);
    s.SetBackColor(0x8000FFFF);  // untranslatable: low three bytes
    EXPECT_EQ(s.BackColor(), 0x0000FFFFu);
    s.SetForeColor(0x8000000F);
    EXPECT_EQ(s.ForeColor(), 0x00010203u);
}

}  // namespace
}  // namespace qsc
