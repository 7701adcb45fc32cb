#include <QApplication>

#include "app/command_line/capture_output.h"
#include "app/command_line/command_line_capture.h"
#include "app/command_line/interactive_area.h"

namespace qsc {

namespace {

std::unique_ptr<QCoreApplication> MakeWidgetApplication(int& argc, char** argv) {
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace

const CommandLineWindowParts& WindowSystemParts() {
    static const CommandLineWindowParts parts{MakeWidgetApplication, SelectAreaOnFrozenScreen, WriteCapture};
    return parts;
}

}  // namespace qsc
