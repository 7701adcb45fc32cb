// The clipboard keeper (quenvaris-screen-capture-clipboard) against pasting
// programs that go away or stop reading, on an X server of the test's own:
// a paste of large contents goes in pieces (INCR), and the keeper forgets
// such a transfer once its requestor's window is destroyed, whether before
// or after the keeper answered, so that any number of vanished requestors
// leaves no trace; it keeps at most IncrTransfers::kMostTransfers under way
// and refuses one more (property None), until one of them ends; a requestor
// that reads to the end gets the whole contents meanwhile.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryFile>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/clipboard/incr_transfers.h"
#include "platform/clipboard/selection_owner.h"
#include "support/clipboard_client.h"
#include "support/private_x_server.h"

extern char** environ;

namespace qsc {
namespace {

// The keeper started on a display with contents on its standard input.
class KeeperProcess {
public:
    KeeperProcess(const std::string& display, const std::vector<uint8_t>& contents) {
        file_.open();
        file_.write(reinterpret_cast<const char*>(contents.data()), static_cast<qint64>(contents.size()));
        file_.flush();
        const int input = open(file_.fileName().toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        int answer[2];
        if (input < 0 || pipe2(answer, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_adddup2(&files, input, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&files, answer[1], STDOUT_FILENO);
        std::vector<std::string> variables{"DISPLAY=" + display};
        for (char** v = environ; *v != nullptr; ++v) {
            if (std::strncmp(*v, "DISPLAY=", 8) != 0) variables.emplace_back(*v);
        }
        std::vector<char*> environment;
        for (std::string& v : variables) environment.push_back(v.data());
        environment.push_back(nullptr);
        const std::string keeper = std::string(QSC_BIN_DIR) + "/quenvaris-screen-capture-clipboard";
        char* arguments[] = {const_cast<char*>(keeper.c_str()), const_cast<char*>("image/png"), nullptr};
        if (posix_spawn(&pid_, keeper.c_str(), &files, nullptr, arguments, environment.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
        close(input);
        close(answer[1]);
        char c = 0;
        while (read(answer[0], &c, 1) == 1 && c != '\n') answer_ += c;
        close(answer[0]);
    }
    ~KeeperProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    // The keeper's one line: "ready" once it holds the clipboard.
    const std::string& Answer() const { return answer_; }
    // Waits for its end; its exit status, or -1 when it did not exit by
    // itself (within a limit meant for a keeper that hangs).
    int Wait() {
        const auto limit = std::chrono::steady_clock::now() + test::ClipboardClient::kEventLimit;
        int status = 0;
        while (pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > limit) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (pid_ <= 0) return -1;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    QTemporaryFile file_;
    pid_t pid_ = -1;
    std::string answer_;
};

std::vector<uint8_t> Contents(size_t size) {
    std::vector<uint8_t> bytes(size);
    uint32_t state = 12345;
    for (uint8_t& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<uint8_t>(state >> 16);
    }
    return bytes;
}

TEST(ClipboardKeeperRequestors, VanishedRequestorsAreForgottenAndTransfersUnderWayAreBounded) {
    test::PrivateXServer server(64, 48);
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    // Large enough to go in four pieces.
    const std::vector<uint8_t> contents = Contents(3 * SelectionOwner::kPieceBytes + 123);
    KeeperProcess keeper(server.Display(), contents);
    ASSERT_EQ(keeper.Answer(), "ready");
    test::ClipboardClient client(server.Display());
    ASSERT_TRUE(client.Connected());
    const xcb_atom_t png = client.Atom("image/png");
    const xcb_atom_t incr = client.Atom("INCR");
    const xcb_atom_t targets = client.Atom("TARGETS");
    const xcb_atom_t paste = client.Atom("QSC_TEST_PASTE");
    const size_t most = IncrTransfers::kMostTransfers;

    // Four times as many requestors as transfers may be under way, each gone
    // in the middle: half of them as soon as they asked, before the keeper
    // answered, the others once it had announced the transfer.
    for (size_t i = 0; i < 4 * most; ++i) {
        const xcb_window_t window = client.NewWindow();
        client.Request(window, png, paste);
        if (i % 2 == 1) {
            ASSERT_EQ(client.Answer(window), paste) << "requestor " << i;
            ASSERT_EQ(client.Read(window, paste, false).type, incr) << "requestor " << i;
        }
        client.Destroy(window);
    }
    // The keeper has dealt with all of them once it answers the next request.
    const xcb_window_t asker = client.NewWindow();
    client.Request(asker, targets, paste);
    ASSERT_EQ(client.Answer(asker), paste);

    // None of them holds a place: the most transfers there may be start, for
    // requestors that stay and read nothing.
    std::vector<xcb_window_t> stalled;
    for (size_t i = 0; i < most; ++i) {
        stalled.push_back(client.NewWindow());
        client.Request(stalled.back(), png, paste);
        ASSERT_EQ(client.Answer(stalled.back()), paste) << "stalled requestor " << i;
        ASSERT_EQ(client.Read(stalled.back(), paste, false).type, incr) << "stalled requestor " << i;
    }
    // One more is refused, as the clipboard's protocol allows.
    const xcb_window_t refused = client.NewWindow();
    client.Request(refused, png, paste);
    EXPECT_EQ(client.Answer(refused), std::optional<xcb_atom_t>(XCB_ATOM_NONE));

    // A requestor that reads takes the whole contents, and its end frees a place.
    const std::optional<std::vector<uint8_t>> pasted = client.ReadIncrTransfer(stalled[1], paste);
    ASSERT_TRUE(pasted.has_value()) << "a piece did not come";
    EXPECT_TRUE(*pasted == contents) << pasted->size() << " bytes of " << contents.size();
    const xcb_window_t afterRead = client.NewWindow();
    client.Request(afterRead, png, paste);
    EXPECT_EQ(client.Answer(afterRead), paste);
    // So does a requestor that goes.
    client.Destroy(stalled[0]);
    const xcb_window_t afterDestroy = client.NewWindow();
    client.Request(afterDestroy, png, paste);
    EXPECT_EQ(client.Answer(afterDestroy), paste);

    // Another program takes the clipboard: the keeper ends.
    const xcb_window_t taker = client.NewWindow();
    ASSERT_EQ(client.Own(taker, client.ServerTime(taker)), taker);
    EXPECT_EQ(keeper.Wait(), 0);
}

}  // namespace
}  // namespace qsc
