// The keyed store of a control's settings.
#include <gtest/gtest.h>

#include "button/property_bag.h"

namespace qsc {
namespace {

// The spelling of the first write is kept even when a later write in another case replaces the
// value.
TEST(PropertyBag, KeysKeepTheirTextAndMatchInAnyCase) {
    PropertyBag bag;
    bag.WriteProperty("USeCustomColors", -1);
    bag.WriteProperty("usecustomcolors", 0);  // the same key: replaces the value
    // An assertion that stops the test, because the next line indexes the first entry.
    ASSERT_EQ(bag.Entries().size(), 1u);
    EXPECT_EQ(bag.Entries()[0].first, "USeCustomColors");
    EXPECT_EQ(bag.ReadLong("UseCustomColors", 5), 0);
    EXPECT_EQ(bag.ReadLong("Absent", 5), 5);
}

TEST(PropertyBag, AValueEqualToItsDefaultLeavesNoEntry) {
    PropertyBag bag;
    // The third argument is the default: 7 differs from 3 and is stored.
    bag.WriteProperty("Style", 7, 3);
    EXPECT_TRUE(bag.Contains("Style"));
    bag.WriteProperty("style", 3, 3);  // back to the default: the old entry goes too
    EXPECT_FALSE(bag.Contains("Style"));
    // A null text equal to its null default is left out in the same way as a number.
    bag.WriteProperty("Caption", QString(), QString());
    EXPECT_FALSE(bag.Contains("Caption"));
    bag.WriteProperty("Caption", QString("x"), QString());
    EXPECT_TRUE(bag.Contains("Caption"));
}

// Numbers and texts convert into each other where the text can be parsed; fonts and pictures
// convert to and from nothing else. A failed conversion throws BagTypeError and does not fall back
// to the default passed in.
TEST(PropertyBag, TypedReadsConvertOrRefuse) {
    PropertyBag bag;
    bag.WriteProperty("Number", 12);
    bag.WriteProperty("NumberText", QString("-4"));
    bag.WriteProperty("Word", QString("big"));
    bag.WriteProperty("True", QString("true"));
    bag.WriteProperty("Font", StoredFont{});
    bag.WriteProperty("Picture", StoredPicture{Picture()});

    EXPECT_EQ(bag.ReadLong("Number", 0), 12);
    EXPECT_EQ(bag.ReadLong("NumberText", 0), -4);
    EXPECT_THROW(bag.ReadLong("Word", 0), BagTypeError);
    EXPECT_THROW(bag.ReadLong("Font", 0), BagTypeError);
    // The default is false here, so true can come only from the stored 12: a nonzero number reads
    // as true.
    EXPECT_TRUE(bag.ReadBoolean("Number", false));
    EXPECT_TRUE(bag.ReadBoolean("True", false));
    EXPECT_THROW(bag.ReadBoolean("Word", false), BagTypeError);
    EXPECT_EQ(bag.ReadText("Number", ""), "12");
    EXPECT_THROW(bag.ReadText("Picture", ""), BagTypeError);
    EXPECT_THROW(bag.ReadFont("Number", {}), BagTypeError);
    EXPECT_THROW(bag.ReadPicture("Font", {}), BagTypeError);
    EXPECT_NO_THROW(bag.ReadPicture("Picture", {}));
}

TEST(PropertyBag, PicturesAreEqualWhenTheyShareTheirPixels) {
    // Two bitmaps of the same size but separate allocations, so a and b differ by identity,
    // whatever their pixels hold.
    const Picture a = Picture::Own(Bitmap::Allocate(1, 1, 32), {}, 96, 96);
    const Picture b = Picture::Own(Bitmap::Allocate(1, 1, 32), {}, 96, 96);
    EXPECT_EQ(StoredPicture{a}, StoredPicture{a});
    EXPECT_NE(StoredPicture{a}, StoredPicture{b});
    EXPECT_EQ(StoredPicture{Picture()}, StoredPicture{Picture()});
    EXPECT_NE(StoredPicture{Picture()}, StoredPicture{});  // empty picture vs nothing
}

}  // namespace
}  // namespace qsc
