#pragma once
// TestStateReporter: writes a few lines of "name=value" that end-to-end tests
// read to find the toolbar's buttons and to see what a command did.
// window_program.cpp installs it only when QSC_TEST_STATE_FILE names a file;
// it watches every window of the program from outside and writes through an
// atomic replace, so that a reader always gets all lines of one write.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace qsc {

class MainWindow;

class TestStateReporter : public QObject {
    Q_OBJECT
public:
    TestStateReporter(MainWindow& main, QString path);

    // The file named by QSC_TEST_STATE_FILE, or empty when none is.
    static QString PathFromEnvironment();
    // Replaces that file (when one is named) with the given "name=value"
    // lines: for parts of the program that run without the main window.
    static void WriteLines(const QStringList& lines);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Writes once the event being handled is done (several events, one write).
    void WriteSoon();
    void Write();
    void NoteOverlayPointer(QObject* watched, QEvent* event);

    MainWindow& main_;
    QString path_;
    int commandsDone_ = 0;  // toolbar and menu commands finished
    QString information_;   // the last information box, "title|text"
    QTimer again_;          // writes once more while the window is being placed
    bool writePending_ = false;
    QString overlayPointer_;  // where the overlay last saw the pointer, device pixels
};

}  // namespace qsc
