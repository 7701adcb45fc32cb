/*
 * Gives the program one shared X connection, with the screen, atom and pixel-format lookups and
 * the pool of shared-memory segments that depend on it. The first request under an application
 * object borrows the window system's connection or opens its own, and later requests get the same
 * display back. A segment counts as free when the pool holds its only reference, so callers return
 * one simply by dropping their pointer.
 */
#include "platform/screen/x11_display.h"

#include <xcb/shm.h>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdlib>
#include <cstring>

#include "platform/screen/shm_segment.h"
#include "platform/screen/window_system_facts.h"

namespace qsc {

namespace {

// The lookup casts whatever child carries this name to DisplayHolder, so no other direct child of
// the application object may use it.
constexpr const char* kHolderName = "qsc-x11-display";

// Keeps the application's display alive as long as the application object.
class DisplayHolder : public QObject {
public:
    DisplayHolder(std::shared_ptr<X11Display> display, QObject* application)
        : QObject(application), display_(std::move(display)) {
        setObjectName(kHolderName);
    }
    std::shared_ptr<X11Display> display_;
};

}  // namespace

std::shared_ptr<X11Display> X11Display::ForApplication() {
    QCoreApplication* application = QCoreApplication::instance();
    // With no object to keep the display, each call opens a connection of its own, which closes
    // when the last reference goes.
    if (application == nullptr) return Connect();
    if (auto* holder = static_cast<DisplayHolder*>(
            application->findChild<QObject*>(kHolderName, Qt::FindDirectChildrenOnly))) {
        return holder->display_;
    }
    std::shared_ptr<X11Display> display;
    const WindowSystemFacts* facts = InstalledWindowSystemFacts();
    // The choice made here lasts as long as the application object, so the facts must be installed
    // before the first call.
    if (xcb_connection_t* qt = facts != nullptr ? facts->XcbConnection() : nullptr) {
        display = Borrow(qt);
    } else {
        display = Connect();
    }
    // A failure is not remembered: the next call tries to connect again.
    if (display == nullptr) return nullptr;
    new DisplayHolder(display, application);  // owned by the application object
    return display;
}

std::unique_ptr<X11Display> X11Display::Connect(const char* name) {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(name, &screenNumber);
    if (connection == nullptr || xcb_connection_has_error(connection)) {
        // xcb reports a failed connect through a connection object in the error state, which still
        // has to be released.
        if (connection != nullptr) xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<X11Display>(new X11Display(connection, true, screenNumber));
}

std::unique_ptr<X11Display> X11Display::Borrow(xcb_connection_t* connection) {
    // Qt talks to the default screen of $DISPLAY; so do we.
    int screenNumber = 0;
    if (const char* name = std::getenv("DISPLAY")) {
        char* host = nullptr;
        int displayNumber = 0;
        // A return of 0 means the name could not be parsed, so the default screen 0 is used.
        if (xcb_parse_display(name, &host, &displayNumber, &screenNumber) == 0) screenNumber = 0;
        std::free(host);
    }
    return std::unique_ptr<X11Display>(new X11Display(connection, false, screenNumber));
}

X11Display::X11Display(xcb_connection_t* connection, bool owned, int screenNumber)
    : connection_(connection), owned_(owned) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // Stops at the last screen: number 5 on a server with two screens selects the second, so the
    // iterator's data stays valid.
    for (int i = 0; i < screenNumber && it.rem > 1; ++i) xcb_screen_next(&it);
    // Points into the setup data that the connection owns, as does the visual found from it; both
    // are valid only until the connection closes.
    screen_ = it.data;
    rootVisual_ = FindVisual(*screen_, screen_->root_visual);

    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection_, &xcb_shm_id);
    if (shm != nullptr && shm->present) {
        xcb_shm_query_version_reply_t* version =
            xcb_shm_query_version_reply(connection_, xcb_shm_query_version(connection_), nullptr);
        // Only a server that answers the version query counts as having the extension; a refused
        // attach can still switch it off later.
        shmEnabled_ = version != nullptr;
        std::free(version);
    }
}

X11Display::~X11Display() {
    for (const auto& segment : shmPool_) {
        // A Picture may keep its segment longer than this connection lives;
        // closing the connection detaches the segment on the server side.
        if (!owned_ || segment.use_count() > 1) segment->ForgetConnection();
    }
    // Must come before the disconnect: idle segments on an owned connection send their detach
    // request from their destructors.
    shmPool_.clear();
    if (owned_) xcb_disconnect(connection_);
}

void X11Display::ReleaseIdleShm() {
    // Large segments that a caller still holds stay in the pool, and so do small idle ones.
    std::erase_if(shmPool_, [](const std::shared_ptr<ShmSegment>& segment) {
        return segment.use_count() == 1 && segment->Size() > kPooledShmBytes;
    });
}

void X11Display::ArmIdleShmRelease() {
    // Only where an event loop runs the timer: the application's thread.
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || QThread::currentThread() != application->thread()) return;
    if (idleShmTimer_ == nullptr) {
        idleShmTimer_ = std::make_unique<QTimer>();
        idleShmTimer_->setSingleShot(true);
        QObject::connect(idleShmTimer_.get(), &QTimer::timeout, [this] { ReleaseIdleShm(); });
    }
    // Starting a running timer restarts it, so the delay counts from the latest large request.
    idleShmTimer_->start(kIdleShmRelease);
}

// Depth and storage size differ: pixels of depth 24 are commonly stored in 32 bits. 0 means that
// the server lists no format for the depth.
int X11Display::BitsPerPixel(uint8_t depth) const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
        if (it.data->depth == depth) return it.data->bits_per_pixel;
    }
    return 0;
}

int X11Display::ScanlinePad(uint8_t depth) const {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
        if (it.data->depth == depth) return it.data->scanline_pad;
    }
    return setup->bitmap_format_scanline_pad;
}

bool X11Display::ImageIsLsbFirst() const {
    return xcb_get_setup(connection_)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
}

void X11Display::SetShmEnabled(bool enabled) {
    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection_, &xcb_shm_id);
    // Asking for shared memory has no effect on a server without the extension.
    shmEnabled_ = enabled && shm != nullptr && shm->present;
    if (!shmEnabled_) {
        for (const auto& segment : shmPool_) {
            if (segment.use_count() > 1) segment->ForgetConnection();
        }
        shmPool_.clear();
    }
}

xcb_atom_t X11Display::Atom(const std::string& name) {
    if (auto found = atoms_.find(name); found != atoms_.end()) return found->second;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    // The request lets the server create a missing atom, so NONE here means that the request
    // failed; it is not cached, and a later call asks again.
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    if (atom != XCB_ATOM_NONE) atoms_[name] = atom;
    return atom;
}

std::shared_ptr<ShmSegment> X11Display::AcquireShm(size_t bytes) {
    if (!shmEnabled_) return nullptr;
    auto isFree = [](const std::shared_ptr<ShmSegment>& segment) { return segment.use_count() == 1; };
    // The smallest free segment that is large enough, unless it is wastefully large.
    std::shared_ptr<ShmSegment> chosen;
    for (const auto& segment : shmPool_) {
        // A request for 1000000 bytes accepts free segments of 1000000 to 2065536 bytes; the fixed
        // allowance lets small requests reuse somewhat larger blocks.
        if (isFree(segment) && segment->Size() >= bytes && segment->Size() <= 2 * bytes + 65536 &&
            (chosen == nullptr || segment->Size() < chosen->Size())) {
            chosen = segment;
        }
    }
    if (chosen == nullptr) {
        std::unique_ptr<ShmSegment> created = ShmSegment::Create(connection_, bytes);
        if (created == nullptr) {
            // Also empties the pool. The caller gets nullptr and has to read its pixels without
            // shared memory.
            SetShmEnabled(false);  // refused once: plain GetImage from now on
            return nullptr;
        }
        chosen = std::move(created);
        shmPool_.push_back(chosen);
    }
    if (chosen->Size() > kPooledShmBytes) ArmIdleShmRelease();
    // Keep one spare besides the segments in use.
    int spares = 0;
    std::erase_if(shmPool_, [&](const std::shared_ptr<ShmSegment>& segment) {
        // The count rises only for free segments: the first in pool order makes it 1 and stays,
        // later ones make it 2 or more and are erased. The chosen segment is never counted.
        return segment != chosen && isFree(segment) && ++spares > 1;
    });
    return chosen;
}

// Visuals are listed under their depths, so both levels are searched. The result points into the
// server's setup data and must not be freed.
const xcb_visualtype_t* FindVisual(const xcb_screen_t& screen, xcb_visualid_t id) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == id) return visuals.data;
        }
    }
    return nullptr;
}

}  // namespace qsc
