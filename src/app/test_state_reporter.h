#pragma once
// TestStateReporter: writes a few lines of "name=value" that end-to-end tests
// read to find the toolbar's buttons and to see what a command did. main.cpp
// installs it only when QSC_TEST_STATE_FILE names a file; it watches the main
// window from outside and writes through an atomic replace.
#include <QObject>
#include <QString>
#include <QTimer>

namespace qsc {

class frmMain;

class TestStateReporter : public QObject {
    Q_OBJECT
public:
    TestStateReporter(frmMain& main, QString path);

    // The file named by QSC_TEST_STATE_FILE, or empty when none is.
    static QString PathFromEnvironment();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Write();

    frmMain& main_;
    QString path_;
    int commandsDone_ = 0;  // toolbar and menu commands finished
    QString information_;   // the last information box, "title|text"
    QTimer again_;          // writes once more while the window is being placed
};

}  // namespace qsc
