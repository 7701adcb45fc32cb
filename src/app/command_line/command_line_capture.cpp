#include "app/command_line/command_line_capture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/command_line/capture_output.h"
#include "app/command_line/clipboard_output.h"
#include "app/command_line/command_line_grabs.h"
#include "app/command_line/command_line_parser.h"
#include "app/command_line/command_line_text.h"
#include "app/command_line/name_template.h"
#include "app/command_line/pictures_folder.h"
#include "app/command_line/portal_grabs.h"
#include "app/picture_save.h"
#include "app/shutter_sound_file.h"
#include "app/translations.h"
#include "app/window_module.h"
#include "capture/grab_failure.h"
#include "capture/x11/capture_windows.h"
#include "capture/x11/desktop_bitmap_file.h"
#include "capture/x11/window_pixels.h"
#include "platform/display_check.h"
#include "platform/image_io/native_file_name.h"
#include "platform/image_io/png_encoder.h"
#include "platform/raster/geometry.h"
#include "platform/screen/repaint_wait.h"
#include "platform/screen/screen_measures.h"
#include "platform/screen/screen_windows.h"
#include "platform/session_kind.h"
#include "platform/sound/sound_player.h"
#include "platform/sound/wave_duration.h"
#include "platform/standard_streams.h"

#ifndef QSC_VERSION
#error "QSC_VERSION (the build's version) must be defined"
#endif

namespace qsc {

namespace {

// The longest the process waits after the picture is written for the sound
// server to take the shutter sound, the longest it then lets the sound play,
// and what the server takes to start playing.
constexpr std::chrono::milliseconds kLongestWaitForSoundServer{800};
constexpr std::chrono::milliseconds kLongestShutterSound{3000};
constexpr std::chrono::milliseconds kSoundLatency{150};

int Status(ExitStatus status) { return static_cast<int>(status); }

// Stays until the shutter sound has played, since exiting would cut it off:
// once the sound server has it, it plays for the file's length (the
// desktop's event sound, played when the file is missing, is allowed a
// second), plus the server's latency. A server that has not taken the sound
// within kLongestWaitForSoundServer of the write is not waited for.
void LetShutterSoundEnd(SoundPlayer& sound, const std::string& file) {
    const auto handedOver = sound.WaitUntilHandedOver(std::chrono::steady_clock::now() + kLongestWaitForSoundServer);
    if (!handedOver) return;
    std::this_thread::sleep_until(
        *handedOver +
        std::min<std::chrono::milliseconds>(WaveDuration(file).value_or(std::chrono::seconds(1)),
                                            kLongestShutterSound) +
        kSoundLatency);
}

// Returns the run's exit status. A player whose thread still waits for a
// sound server that does not answer leaves that thread inside the sound
// library, and the process's exit handlers would tear the libraries down
// under it: the process then ends here, its output flushed.
int Finish(int status, const std::unique_ptr<SoundPlayer>& sound) {
    if (sound && sound->Busy()) {
        std::fflush(nullptr);
        _exit(status);
    }
    return status;
}

int Fail(ExitStatus status, const QString& message) {
    // A file name in the message keeps the bytes it was given.
    std::fprintf(stderr, "%s: %s\n", kProgramName, NativeFileName(message).constData());
    return Status(status);
}

// monitor: where the monitor a request names lies, read before the delay.
Capture CaptureOnce(const CaptureRequest& request, const Rect& monitor, const CommandLineWindowParts& windowParts,
                    const std::function<void()>& playShutterSound) {
    // The X server may have gone while the capture waited (--delay).
    if (request.mode != CaptureMode::InteractiveArea && DisplayConnectionLost())
        return FailedCapture(GrabFailureText());
    switch (request.mode) {
    case CaptureMode::Desktop:
        return CaptureWholeDesktop(request.pointer);
    case CaptureMode::Monitor:
        return CaptureDesktopArea(monitor, request.pointer);
    // A window or an area is what the user just turned to: a window raised
    // during --delay, or what a closing menu or window uncovered, may still
    // be repainting; the grab waits until it is done (the whole desktop and
    // a monitor go at once).
    case CaptureMode::ActiveWindow:
        WaitForUncoveredWindowsToRepaint();
        return CaptureActiveWindow(request.pointer);
    case CaptureMode::Area:
        WaitForUncoveredWindowsToRepaint();
        return CaptureDesktopArea(request.area, request.pointer);
    case CaptureMode::InteractiveArea: {
        WaitForUncoveredWindowsToRepaint();
        const Picture frozen = GrabWholeDesktop();
        if (GrabFailed(frozen)) return FailedCapture(GrabFailureText());
        return SelectedArea(windowParts.selectArea(frozen, playShutterSound));
    }
    }
    return FailedCapture(CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "unknown capture")));
}

// The X11 captures to bitmap and PNG files, without Qt Gui.
const CommandLineWindowParts kWithoutWindowSystem{nullptr, nullptr, WriteCaptureWithoutQtGui, nullptr};

// True when the run needs Qt Gui: a window to drag the area on, Qt Gui's
// JPEG encoder, or the desktop portal on a Wayland desktop.
bool NeedsWindowSystem(const CaptureRequest& request) {
    return request.mode == CaptureMode::InteractiveArea || NeedsQtEncoder(request.output) ||
           CapturesThroughPortal(ReadSessionFacts());
}

}  // namespace

int RunCapture(const CaptureRequest& request, char* programPath, const CommandLineWindowParts& windowParts) {
    // On a Wayland desktop the screen is read through the desktop portal,
    // whatever X server (XWayland) may be there too: its root window holds
    // none of the native windows' pixels.
    const SessionFacts session = ReadSessionFacts();
    const bool throughPortal = CapturesThroughPortal(session);
    if (!throughPortal) {
        if (const std::string problem = DisplayProblem(); !problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return Status(ExitStatus::BadArguments);
        }
    }
    if (IsStandardOutput(request.output) && isatty(STDOUT_FILENO))
        return Fail(ExitStatus::BadArguments,
                    CommandLineText(QT_TRANSLATE_NOOP(
                        "qsc::CommandLine", "standard output is a terminal; send the picture to a file or a pipe")));
    // A standard output the caller closed holds /dev/null, unwritable (main.cpp).
    if (IsStandardOutput(request.output) && !StandardOutputWritable())
        return Fail(ExitStatus::BadArguments,
                    CommandLineText(QT_TRANSLATE_NOOP(
                        "qsc::CommandLine", "standard output is closed; send the picture to a file or a pipe")));
    // A dated name tells when the picture was taken, and never replaces a
    // file; its folder is checked now, the name itself is taken when the
    // picture is. In the current folder it is a relative name, since that
    // folder's own name need not be text.
    const WhenNameTaken whenTaken = request.output.isEmpty() ? WhenNameTaken::Number : WhenNameTaken::Replace;
    // With --clipboard alone the picture goes only there.
    const bool writesFile = !request.toClipboard || !request.output.isEmpty() || request.toPictures;
    // -o's name is a template (name_template.h) filled in when the picture is
    // written, with its size; the check before the capture fills it with a
    // size of 0 x 0, which names the same folder.
    const auto target = [&request](int32_t width, int32_t height) {
        if (IsStandardOutput(request.output)) return request.output;
        const QDir folder = request.toPictures ? PicturesFolder() : QDir(QStringLiteral("."));
        if (request.output.isEmpty()) return DatedCaptureName(QDateTime::currentDateTime(), folder);
        const QString name =
            FillNameTemplate(request.output, NameFields{QDateTime::currentDateTime(), width, height});
        return request.toPictures ? folder.filePath(name) : name;
    };
    if (writesFile) {
        if (const QString problem = CheckCaptureTarget(target(0, 0), whenTaken); !problem.isEmpty())
            return Fail(ExitStatus::Failed, problem);
    }

    // A write that fails half-way (a closed pipe, a file-size limit) must
    // come back as an error, so the partial file is removed and we say so;
    // the default actions of these signals would end the process silently.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // Only the interactive selection shows a window and needs the widgets;
    // the other captures run without a window system client of Qt's at all,
    // so nothing of the program can ever appear on the screen.
    int applicationArgc = 1;
    char* applicationArgv[] = {programPath, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (request.mode == CaptureMode::InteractiveArea) {
        // The selection shows on X11, or as a native Wayland window where the
        // picture comes from the portal (X11 through XWayland otherwise).
        const QByteArray platform =
            throughPortal ? StartPlatform(session, WaylandPluginInstalled()) : QByteArrayLiteral("xcb");
        if (session.qpaPlatform.isEmpty()) setenv("QT_QPA_PLATFORM", platform.constData(), 1);
        // Without Qt's Wayland plugin the selection needs XWayland.
        if (throughPortal && session.qpaPlatform.isEmpty() && platform == "xcb" && !DisplayProblem().empty())
            return Fail(ExitStatus::BadArguments,
                        CommandLineText(QT_TRANSLATE_NOOP(
                            "qsc::CommandLine",
                            "the area selection on a Wayland desktop needs Qt's Wayland platform plugin (package "
                            "qt6-wayland) or XWayland, and neither is there")));
        application = windowParts.makeApplication(applicationArgc, applicationArgv);
    } else {
        application = std::make_unique<QCoreApplication>(applicationArgc, applicationArgv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("QuenvarisScreenCapture"));
    InstallTranslations(*application);

    if (throughPortal) {
        // What the portal cannot give is said before any wait.
        if (const QString refusal = PortalRefusal(request); !refusal.isEmpty()) return Fail(ExitStatus::Failed, refusal);
    } else if (ReadPrimaryScreen().width <= 0) {
        return Fail(
            ExitStatus::BadArguments,
            CommandLineText(QT_TRANSLATE_NOOP("qsc::CommandLine", "no display found: there is no screen to capture")));
    }

    // A monitor that does not exist is a bad argument, said before any wait.
    Rect monitor;
    if (request.mode == CaptureMode::Monitor) {
        const std::vector<Monitor> monitors = GetMonitors();
        const std::optional<Monitor> found = FindMonitor(monitors, request.monitor);
        if (!found) return Fail(ExitStatus::BadArguments, NoSuchMonitorText(request.monitor, monitors));
        monitor = found->rect;
    }

    if (request.delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(request.delaySeconds));

    // The sound plays while the picture is taken and written: starting it
    // hands it to the player's thread, and the capture goes on at once,
    // whatever the sound server does.
    std::unique_ptr<SoundPlayer> sound;
    std::string soundFile;
    const std::function<void()> playShutterSound = [&sound, &soundFile, &request] {
        if (!request.sound) return;
        soundFile = ShutterSoundFile().toStdString();
        sound = std::make_unique<SoundPlayer>();
        sound->PlayFileAsync(soundFile);
    };
    QString error;
    // The whole screen into a bitmap or PNG file, onto standard output or
    // onto the clipboard alone goes strip by strip from the screen, never
    // holding a whole screen; a picture for a file and the clipboard both is
    // taken once and held.
    const bool wholeScreen = !throughPortal && request.mode == CaptureMode::Desktop;
    if (wholeScreen && !request.toClipboard && SavesScreenInStrips(request.output)) {
        playShutterSound();
        const Rect desktop = DesktopRect();
        error = SaveScreenInStrips(target(desktop.Width(), desktop.Height()), whenTaken, request.pointer);
    } else if (wholeScreen && !writesFile) {
        playShutterSound();
        error = PutScreenOnClipboard(request.pointer);
    } else {
        const Capture capture = throughPortal ? windowParts.captureFromPortal(request, playShutterSound)
                                              : CaptureOnce(request, monitor, windowParts, playShutterSound);
        if (capture.status != ExitStatus::Success) return Finish(Fail(capture.status, capture.error), sound);
        if (request.mode != CaptureMode::InteractiveArea) playShutterSound();
        if (writesFile)
            error = windowParts.writeCapture(
                capture.picture, target(capture.picture.PixelWidth(), capture.picture.PixelHeight()), whenTaken);
        if (error.isEmpty() && request.toClipboard) error = PutOnClipboard(capture.picture);
    }
    if (sound) LetShutterSoundEnd(*sound, soundFile);
    if (!error.isEmpty()) return Finish(Fail(ExitStatus::Failed, error), sound);
    return Finish(Status(ExitStatus::Success), sound);
}

int RunCommandLine(int argc, char** argv) {
    QStringList arguments;
    // Names keep their bytes, whatever the locale's encoding (native_file_name.h).
    for (int i = 0; i < argc; ++i) arguments += FileNameFromNative(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(arguments, QStringLiteral(QSC_VERSION));
    if (parsed.kind != ParsedCommandLine::Kind::Capture) {
        // Help and errors in the user's language: the translators need an
        // application, which a capture makes only once it knows which kind.
        int applicationArgc = 1;
        char* applicationArgv[] = {argv[0], nullptr};
        QCoreApplication application(applicationArgc, applicationArgv);
        InstallTranslations(application);
        const ParsedCommandLine said = ParseCommandLine(arguments, QStringLiteral(QSC_VERSION));
        if (said.kind == ParsedCommandLine::Kind::PrintText) {
            std::fputs(qPrintable(said.text), stdout);
            return Status(ExitStatus::Success);
        }
        std::fprintf(stderr, "%s\n", qPrintable(said.text));
        return Status(ExitStatus::BadArguments);
    }
    if (NeedsWindowSystem(parsed.request)) return RunWindowCapture(parsed.request, argv[0]);
    return RunCapture(parsed.request, argv[0], kWithoutWindowSystem);
}

}  // namespace qsc
