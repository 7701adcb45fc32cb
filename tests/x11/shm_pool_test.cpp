// The display's shared-memory segments: let-go ones are handed out again
// (their pages are mapped once); a spare whole-screen one goes when the
// display is idle, a strip-sized spare stays.
#include <gtest/gtest.h>

#include "platform/screen/shm_segment.h"
#include "platform/screen/x11_display.h"

namespace qsc {
namespace {

TEST(ShmPoolOnX11, HandsOutASmallSegmentAgainAndFreesALargeOne) {
    std::unique_ptr<X11Display> display = X11Display::Connect();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->ShmEnabled()) << "the test server offers MIT-SHM";

    const size_t strip = size_t{1} << 20;
    xcb_shm_seg_t firstStrip = 0;
    {
        const std::shared_ptr<ShmSegment> segment = display->AcquireShm(strip);
        ASSERT_NE(segment, nullptr);
        firstStrip = segment->Id();
        const std::shared_ptr<ShmSegment> second = display->AcquireShm(strip);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second->Id(), firstStrip) << "a segment in use is never handed out twice";
    }
    EXPECT_EQ(display->AcquireShm(strip)->Id(), firstStrip) << "a let-go strip segment is reused";

    const size_t frame = size_t{3840} * 2160 * 4;
    ASSERT_GT(frame, X11Display::kPooledShmBytes);
    std::weak_ptr<ShmSegment> spare;
    xcb_shm_seg_t firstFrame = 0;
    {
        const std::shared_ptr<ShmSegment> segment = display->AcquireShm(frame);
        ASSERT_NE(segment, nullptr);
        segment->Data()[frame - 1] = 7;  // the whole segment is ours to write
        firstFrame = segment->Id();
    }
    {
        const std::shared_ptr<ShmSegment> segment = display->AcquireShm(frame);
        EXPECT_EQ(segment->Id(), firstFrame) << "captures in a row reuse the frame segment";
        spare = segment;
    }
    EXPECT_FALSE(spare.expired());
    display->ReleaseIdleShm();
    EXPECT_TRUE(spare.expired()) << "an idle display keeps no spare whole-screen segment";
    EXPECT_EQ(display->AcquireShm(strip)->Id(), firstStrip) << "the strip-sized spare stays";
}

TEST(ShmPoolOnX11, ALargeSegmentOutlivesItsDisplay) {
    std::unique_ptr<X11Display> display = X11Display::Connect();
    ASSERT_NE(display, nullptr);
    const std::shared_ptr<ShmSegment> segment = display->AcquireShm(size_t{16} << 20);
    ASSERT_NE(segment, nullptr);
    display.reset();  // the connection closes first; the segment is still ours to read
    segment->Data()[0] = 1;
    EXPECT_EQ(segment->Data()[0], 1);
}

}  // namespace
}  // namespace qsc
