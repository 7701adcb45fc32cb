#pragma once
// A stand-in for the desktop's opener: an executable "xdg-open" in a private
// folder put first on PATH for the fixture's lifetime. The recording kind
// appends each call's arguments to a record file; the broken kind cannot be
// executed (its interpreter does not exist); the absent kind leaves PATH
// holding no opener at all.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

// Readable test messages for texts and lists of them.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace qsc::test {

class FakeOpener {
public:
    enum class Kind { Recording, Broken, Absent };

    explicit FakeOpener(Kind kind = Kind::Recording) : savedPath_(qgetenv("PATH")) {
        const QString bin = dir_.filePath("bin");
        QDir().mkpath(bin);
        if (kind != Kind::Absent) {
            QFile script(bin + "/xdg-open");
            script.open(QIODevice::WriteOnly);
            if (kind == Kind::Broken) {
                script.write("#!/nonexistent/interpreter\n");
            } else {
                // One record per call: the argument count, then every
                // argument, each ended by a NUL byte.
                script.write("#!/bin/bash\nprintf '%s\\0' \"$#\" \"$@\" >>'" + RecordPath().toUtf8() + "'\n");
            }
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray path = kind == Kind::Absent ? bin.toUtf8() : bin.toUtf8() + ":" + savedPath_;
        setenv("PATH", path.constData(), 1);
    }
    ~FakeOpener() { setenv("PATH", savedPath_.constData(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    QString RecordPath() const { return dir_.filePath("calls"); }

    // The calls recorded so far, each as its list of arguments.
    std::vector<QStringList> Calls() const {
        QFile file(RecordPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QList<QByteArray> fields = file.readAll().split('\0');
        std::vector<QStringList> calls;
        // The last field is the empty rest after the final NUL (or a call
        // still being written).
        for (qsizetype i = 0; i + 1 < fields.size();) {
            const qsizetype count = fields[i].toLongLong();
            if (i + 1 + count >= fields.size()) break;
            QStringList arguments;
            for (qsizetype k = 1; k <= count; ++k) arguments << QString::fromUtf8(fields[i + k]);
            calls.push_back(arguments);
            i += 1 + count;
        }
        return calls;
    }

    // Waits until at least `count` calls were recorded (the opener runs
    // detached, so it records a moment after the call returned), at most 10 s.
    std::vector<QStringList> WaitForCalls(size_t count) const {
        for (int i = 0; i < 1000; ++i) {
            std::vector<QStringList> calls = Calls();
            if (calls.size() >= count) return calls;
            QThread::msleep(10);
        }
        return Calls();
    }

private:
    QTemporaryDir dir_;
    QByteArray savedPath_;
};

}  // namespace qsc::test
