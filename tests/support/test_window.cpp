// qsc-test-window WIDTH HEIGHT SEED TITLE [--repaint-after MS] [--keep-painting MS]:
// a window of another process for the grab tests. It shows the known pattern
// of SEED (colours on true-colour screens, colormap indices on 8-bit ones),
// prints its window id once the pattern is on the screen, and stays until it
// is killed or, when its standard input is a pipe, that pipe closes (so it
// never outlives a test program that crashed; a shell's background job reads
// /dev/null instead).
//
// --repaint-after MS answers every Expose MS milliseconds late, as a slow
// program does: until then the uncovered part shows the window's black
// background. --keep-painting MS paints the pattern again every MS
// milliseconds, so the screen never stops changing.
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "support/test_pattern.h"

namespace {

int BitsPerPixel(xcb_connection_t* c, uint8_t depth) {
    for (auto it = xcb_setup_pixmap_formats_iterator(xcb_get_setup(c)); it.rem > 0; xcb_format_next(&it)) {
        if (it.data->depth == depth) return it.data->bits_per_pixel;
    }
    return 32;
}

void Paint(xcb_connection_t* c, xcb_window_t window, xcb_gcontext_t gc, uint8_t depth, int width, int height,
           uint32_t seed) {
    qsc::test::PutPattern(c, window, gc, depth, BitsPerPixel(c, depth), width, height, seed);
}

void SetTitle(xcb_connection_t* c, xcb_window_t window, const char* title) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(std::strlen(title)), title);
}

}  // namespace

int main(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    if (argc < 5 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT SEED TITLE [--repaint-after MS] [--keep-painting MS]\n",
                     argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const auto seed = static_cast<uint32_t>(std::atoi(argv[3]));
    milliseconds repaintAfter{0};
    std::optional<milliseconds> keepPainting;
    for (int i = 5; i + 1 < argc; i += 2) {
        const milliseconds value{std::atoi(argv[i + 1])};
        if (std::strcmp(argv[i], "--repaint-after") == 0) {
            repaintAfter = value;
        } else if (std::strcmp(argv[i], "--keep-painting") == 0 && value.count() > 0) {
            keepPainting = value;
        } else {
            std::fprintf(stderr, "%s: unknown option %s %s\n", argv[0], argv[i], argv[i + 1]);
            return 2;
        }
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;

    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 40, 60, static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    SetTitle(c, window, argv[4]);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, window, 0, nullptr);
    xcb_map_window(c, window);
    xcb_flush(c);

    struct stat input {};
    const bool watchInput = fstat(STDIN_FILENO, &input) == 0 && S_ISFIFO(input.st_mode);
    bool announced = false;
    // When the next paint is due: an Expose's answer, or the next of
    // --keep-painting's; none while the pattern stands.
    std::optional<Clock::time_point> paintDue;
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            // Every Expose that comes before the paint is due is answered by
            // that one paint of the whole window.
            if ((event->response_type & 0x7F) == XCB_EXPOSE && !paintDue) paintDue = Clock::now() + repaintAfter;
            std::free(event);
        }
        if (xcb_connection_has_error(c)) return 1;
        if (paintDue && Clock::now() >= *paintDue) {
            Paint(c, window, gc, screen->root_depth, width, height, seed);
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // painted
            if (!announced) {
                std::printf("%u\n", window);
                std::fflush(stdout);
                announced = true;
            }
            paintDue.reset();
            if (keepPainting) paintDue = Clock::now() + *keepPainting;
        }
        int timeout = -1;
        if (paintDue) {
            const auto left = std::chrono::ceil<milliseconds>(*paintDue - Clock::now()).count();
            timeout = static_cast<int>(std::max<decltype(left)>(left, 0));
        }
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (poll(fds, watchInput ? 2 : 1, timeout) < 0) continue;
        if (watchInput && fds[1].revents != 0) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) return 0;  // the test has gone
        }
    }
    return 0;
}
