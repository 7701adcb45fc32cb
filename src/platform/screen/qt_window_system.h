#pragma once
// Qt Gui's knowledge of the display, for the display code (window_system_facts.h):
// a program that makes a QGuiApplication (or QApplication) calls
// InstallQtWindowSystem() right after, so the display code shares Qt's X11
// connection and reads the screen's scale as Qt lays windows out.
namespace qsc {

void InstallQtWindowSystem();

}  // namespace qsc
