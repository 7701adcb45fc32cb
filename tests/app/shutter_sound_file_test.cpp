#include "app/shutter_sound_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qsc {
namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// A prefix laid out as an install makes it: bin/ and share/quenvaris-screen-capture/.
class ShutterSoundFileTest : public ::testing::Test {
protected:
    QTemporaryDir prefix_;
    QString Bin() const { return prefix_.filePath(QStringLiteral("bin")); }
    QString Data() const { return prefix_.filePath(QStringLiteral("share/quenvaris-screen-capture/camera.wav")); }
};

TEST_F(ShutterSoundFileTest, InstalledTheSoundIsInTheDataFolder) {
    QDir().mkpath(Bin());
    Touch(Data());
    EXPECT_EQ(ShutterSoundFile(Bin()), Data());
}

TEST_F(ShutterSoundFileTest, InABuildTreeTheCopyNextToTheProgramWins) {
    Touch(Bin() + QStringLiteral("/camera.wav"));
    Touch(Data());
    EXPECT_EQ(ShutterSoundFile(Bin()), Bin() + QStringLiteral("/camera.wav"));
}

TEST_F(ShutterSoundFileTest, MissingEverywhereTheInstalledPlaceIsNamed) {
    QDir().mkpath(Bin());
    // The player falls back to the desktop's event sound for a missing file.
    EXPECT_EQ(ShutterSoundFile(Bin()), Data());
    EXPECT_FALSE(QFile::exists(ShutterSoundFile(Bin())));
}

}  // namespace
}  // namespace qsc
