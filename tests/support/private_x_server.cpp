/*
 * Forks an Xvfb child, learns its display number through a pipe, and later ends and reaps that
 * child.
 */
#include "support/private_x_server.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace qsc::test {

PrivateXServer::PrivateXServer(int width, int height, const std::vector<std::string>& arguments) {
    int ready[2];
    if (pipe(ready) != 0) return;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    std::vector<std::string> words = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must not change from here until the exec.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        close(ready[0]);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    // With the parent's write end left open, the read below would never see end of file if Xvfb
    // exits early.
    close(ready[1]);
    // Xvfb writes its display number once it listens (nothing when it fails).
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (pid_ > 0 && !number.empty()) display_ = ":" + number;
}

PrivateXServer::~PrivateXServer() { Stop(); }

void PrivateXServer::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    // Makes a second Stop(), such as the destructor's after an explicit one, return at once;
    // display_ keeps its name.
    pid_ = -1;
}

}  // namespace qsc::test
