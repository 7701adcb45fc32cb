#pragma once
// A MainCommands that records every call as a line of text, for the tests of
// the dispatch tables and of the main window's toolbar wiring.
#include <string>
#include <vector>

#include "app/main_commands.h"

namespace qsc::test {

class RecordingCommands : public MainCommands {
public:
    std::vector<std::string> calls;

    void SetCaptureSource(CaptureSource source) override {
        calls.push_back("mode " + CaptureSourceText(source).toStdString());
    }
    void CaptureDesktop() override { calls.push_back("CaptureDesktop"); }
    void CaptureActiveWindow() override { calls.push_back("CaptureActiveWindow"); }
    void StartAreaCapture() override { calls.push_back("StartAreaCapture"); }
    void OpenImage() override { calls.push_back("OpenImage"); }
    void SaveImage() override { calls.push_back("SaveImage"); }
    void OpenLink(const QString& address) override { calls.push_back("OpenLink " + address.toStdString()); }
    void ShowAboutWindow() override { calls.push_back("ShowAboutWindow"); }
};

}  // namespace qsc::test
