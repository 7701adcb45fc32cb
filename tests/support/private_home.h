#pragma once
// A home folder of the test's own for as long as the object lives: HOME and
// XDG_CONFIG_HOME point into a temporary folder, so that what the program
// finds or makes there (the Pictures folder of user-dirs.dirs, else
// ~/Pictures) is the test's, never the user's. The old values come back
// afterwards.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qsc::test {

class PrivateHome {
public:
    PrivateHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        EXPECT_TRUE(folder_.isValid());
        QDir(folder_.path()).mkpath(QStringLiteral("config"));
        qputenv("HOME", folder_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", QDir(folder_.path()).filePath(QStringLiteral("config")).toUtf8());
    }
    ~PrivateHome() {
        Restore("HOME", oldHome_);
        Restore("XDG_CONFIG_HOME", oldConfig_);
    }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    QString Path() const { return folder_.path(); }
    // ~/Pictures, where the Pictures folder is without a user-dirs.dirs.
    QString Pictures() const { return QDir(folder_.path()).filePath(QStringLiteral("Pictures")); }

private:
    static void Restore(const char* name, const QByteArray& value) {
        if (value.isNull()) qunsetenv(name); else qputenv(name, value);
    }

    QByteArray oldHome_;
    QByteArray oldConfig_;
    QTemporaryDir folder_;
};

}  // namespace qsc::test
