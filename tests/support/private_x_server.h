#pragma once
// An X server of a test's own (Xvfb), which the test can take away at any
// moment: for what the program does when its display goes.
#include <sys/types.h>

#include <string>
#include <vector>

namespace qsc::test {

class PrivateXServer {
public:
    // Starts Xvfb with one screen of the given size and depth 24 and waits
    // until it accepts clients (it names its display when ready). arguments
    // go to Xvfb as well (e.g. "-extension", "DAMAGE" to leave one out).
    PrivateXServer(int width, int height, const std::vector<std::string>& arguments = {});
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N"; empty when the server did not start.
    const std::string& Display() const { return display_; }
    // Ends the server and waits until it is gone.
    void Stop();

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace qsc::test
