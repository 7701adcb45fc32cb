// click-to-picture: times how long the program takes from a click on one of
// its buttons until a picture of the screen shows in its window.
//
//   click-to-picture [--other-window] RUNS CLICK_X CLICK_Y WATCH_X WATCH_Y
//
// For each run it paints a square of a marker colour not used before in the
// root window's top-left corner, clicks (XTEST) at CLICK, and polls the screen
// pixel at WATCH (a point of the program's preview within that square's
// size from the preview's corner) until it shows the marker: the captured
// desktop has reached the program's preview. Prints one time in milliseconds per line. With --other-window a
// window of this probe stays open in the bottom-right corner, so the window
// manager has another window to activate while the program hides.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void Sync(xcb_connection_t* c) { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

// The screen's pixel at (x, y) as 0xRRGGBB (a 24/32-bit true-colour screen).
bool ReadPixel(xcb_connection_t* c, xcb_window_t root, int x, int y, uint32_t& pixel) {
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1, ~0u),
        nullptr);
    if (image == nullptr) return false;
    const bool ok = xcb_get_image_data_length(image) >= 4;
    if (ok) std::memcpy(&pixel, xcb_get_image_data(image), 4);
    pixel &= 0xFFFFFFu;
    std::free(image);
    return ok;
}

// The root window shows a neutral grey with a square of the marker colour in
// its top-left corner. The program's window never lies there, so the watched
// pixel in the program's preview turns to the marker only once a captured
// desktop is shown, never because the program's window is hidden.
constexpr int kMarkerSquare = 96;
constexpr uint32_t kNeutral = 0x777777;

void PaintRoot(xcb_connection_t* c, const xcb_screen_t& screen, uint32_t marker) {
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen.root_depth, pixmap, screen.root, screen.width_in_pixels, screen.height_in_pixels);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, XCB_GC_FOREGROUND, &kNeutral);
    const xcb_rectangle_t all{0, 0, screen.width_in_pixels, screen.height_in_pixels};
    xcb_poly_fill_rectangle(c, pixmap, gc, 1, &all);
    xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &marker);
    const xcb_rectangle_t square{0, 0, kMarkerSquare, kMarkerSquare};
    xcb_poly_fill_rectangle(c, pixmap, gc, 1, &square);
    xcb_change_window_attributes(c, screen.root, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_clear_area(c, 0, screen.root, 0, 0, 0, 0);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    Sync(c);
}

void Click(xcb_connection_t* c, xcb_window_t root, int x, int y) {
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(c);
}

xcb_window_t OpenOtherWindow(xcb_connection_t* c, const xcb_screen_t& screen) {
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t background = 0x808080;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen.root, screen.width_in_pixels - 340,
                      screen.height_in_pixels - 260, 300, 200, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
                      XCB_CW_BACK_PIXEL, &background);
    const char title[] = "another window";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, sizeof title - 1,
                        title);
    xcb_map_window(c, window);
    Sync(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // managed and drawn
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    bool otherWindow = false;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--other-window") == 0) {
        otherWindow = true;
        first = 2;
    }
    if (argc - first != 5) {
        std::fprintf(stderr, "usage: click-to-picture [--other-window] RUNS CLICK_X CLICK_Y WATCH_X WATCH_Y\n");
        return 2;
    }
    const int runs = std::atoi(argv[first]);
    const int clickX = std::atoi(argv[first + 1]);
    const int clickY = std::atoi(argv[first + 2]);
    const int watchX = std::atoi(argv[first + 3]);
    const int watchY = std::atoi(argv[first + 4]);

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "click-to-picture: no X display\n");
        return 2;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (otherWindow) OpenOtherWindow(c, screen);

    int failures = 0;
    for (int run = 0; run < runs; ++run) {
        // Colours no interface paints: a dark green-blue that changes every run.
        const uint32_t marker = 0x104000u + static_cast<uint32_t>(run % 200) * 0x000101u + 0x17u;
        PaintRoot(c, screen, marker);
        uint32_t pixel = 0;
        if (ReadPixel(c, screen.root, watchX, watchY, pixel) && pixel == marker) {
            std::fprintf(stderr, "click-to-picture: the watched pixel shows the marker before the click\n");
            return 1;
        }
        const Clock::time_point clicked = Clock::now();
        Click(c, screen.root, clickX, clickY);
        bool seen = false;
        while (Clock::now() - clicked < std::chrono::seconds(5)) {
            if (ReadPixel(c, screen.root, watchX, watchY, pixel) && pixel == marker) {
                seen = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - clicked).count();
        if (seen) {
            std::printf("%.1f\n", ms);
        } else {
            std::fprintf(stderr, "click-to-picture: run %d: no picture within 5 s\n", run + 1);
            ++failures;
        }
        std::fflush(stdout);
        // Let the program finish the capture (sound, repaint) before the next click.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    xcb_disconnect(c);
    return failures == 0 ? 0 : 1;
}
