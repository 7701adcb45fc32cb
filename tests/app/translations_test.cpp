// The German translation: installed for a German locale, it turns the texts
// the user reads into German; for English (the texts' own language) nothing
// changes.
#include "app/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/command_line/command_line_parser.h"
#include "app/donate_button.h"
#include "app/main_toolbar.h"
#include "app/picture_file_commands.h"
#include "button/skin_button.h"

namespace qsc {
namespace {

// Installs the translations for a locale and takes them away again after the
// test, so that the other tests in this program read English.
class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }
    bool InstallFor(const QLocale& locale) {
        QLocale::setDefault(locale);
        return InstallTranslations(*QCoreApplication::instance());
    }
};

TEST_F(TranslationsTest, AGermanLocaleReadsGerman) {
    ASSERT_TRUE(InstallFor(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(ToolbarButtons().front().caption, "Bild aufnehmen");
    EXPECT_EQ(CaptureMenuItems().back().text, "&Rechteckiger Bereich");
    EXPECT_EQ(NothingToSaveTitle(), "Nichts zu speichern");
    // The program's name stays.
    EXPECT_EQ(ApplicationTitle(), "Quenvaris Screen Capture");
}

TEST_F(TranslationsTest, TheCommandLineSpeaksGermanToo) {
    ASSERT_TRUE(InstallFor(QLocale(QLocale::German, QLocale::Germany)));
    const QString program = QStringLiteral("quenvaris-screen-capture");
    const ParsedCommandLine noMode = ParseCommandLine({program}, QStringLiteral("1.0"));
    EXPECT_TRUE(noMode.text.contains("sagen Sie, was aufgenommen werden soll")) << noMode.text.toStdString();
    const ParsedCommandLine help = ParseCommandLine({program, QStringLiteral("--help")}, QStringLiteral("1.0"));
    EXPECT_TRUE(help.text.contains("Den ganzen Desktop aufnehmen, alle Monitore.")) << help.text.toStdString();
    EXPECT_TRUE(help.text.startsWith("Aufruf: quenvaris-screen-capture")) << help.text.toStdString();
}

TEST_F(TranslationsTest, TheDonateButtonsStoredCaptionIsTranslated) {
    ASSERT_TRUE(InstallFor(QLocale(QLocale::German, QLocale::Germany)));
    QWidget toolbar;
    EXPECT_EQ(PlaceDonateButton(&toolbar)->Caption(), "Spenden");
}

TEST_F(TranslationsTest, AnAustrianLocaleFallsBackToGerman) {
    ASSERT_TRUE(InstallFor(QLocale(QLocale::German, QLocale::Austria)));
    EXPECT_EQ(NothingToSaveTitle(), "Nichts zu speichern");
}

TEST_F(TranslationsTest, EnglishNeedsNoTranslation) {
    EXPECT_FALSE(InstallFor(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_EQ(ToolbarButtons().front().caption, "Capture Image");
    EXPECT_EQ(NothingToSaveTitle(), "Nothing To Save");
    QWidget toolbar;
    EXPECT_EQ(PlaceDonateButton(&toolbar)->Caption(), "Donate");
}

}  // namespace
}  // namespace qsc
