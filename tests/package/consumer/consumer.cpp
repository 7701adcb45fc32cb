// Uses the installed SkinButton as another program would: makes the control
// in code, sets its Caption through Qt's property system, clicks it, asks for
// its accessible role and name, and loads the Designer plugin given as the
// first argument. Prints one line per failed check; exits 1 when any failed.
#include <QAccessible>
#include <QApplication>
#include <QPluginLoader>
#include <QTest>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <cstdio>

#include <skinbutton/skin_button.h>

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: skinbutton-consumer DESIGNER_PLUGIN\n");
        return 2;
    }

    QWidget window;
    window.resize(200, 100);
    auto* button = new qsc::SkinButton(&window);
    button->setGeometry(20, 20, 120, 40);
    // Made in code, without any further call: a newly placed control's values.
    Check(button->IconSize() == 16 && button->IconAlign() == 1 && button->ToolTipType() == 1,
          "a control made in code has a newly placed control's values");
    Check(button->setProperty("Caption", QStringLiteral("&Go")), "setProperty(\"Caption\") reaches a property");
    Check(button->Caption() == QStringLiteral("&Go"), "the Caption set through setProperty reads back");
    Check(button->property("Version").toString() == QStringLiteral("3.6.2"), "the Version property");

    int clicks = 0;
    QObject::connect(button, &qsc::SkinButton::Click, [&] { ++clicks; });
    window.show();
    Check(QTest::qWaitForWindowExposed(&window), "the window shows");
    // The pointer comes over the control, as a user's does, then clicks.
    QTest::mouseMove(&window, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(60, 20));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(60, 20));
    Check(clicks == 1, "a mouse click raises Click once");

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    Check(accessible != nullptr, "the control has an accessible interface");
    if (accessible != nullptr) {
        Check(accessible->role() == QAccessible::Button, "its accessible role is Button");
        Check(accessible->text(QAccessible::Name) == QStringLiteral("Go"),
              "its accessible name is the caption without the access-key &");
    }

    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
    Check(plugin != nullptr, "the Designer plugin loads as a custom widget");
    if (plugin != nullptr) {
        Check(plugin->name() == QStringLiteral("qsc::SkinButton"), "the plugin names the control's class");
        Check(plugin->includeFile() == QStringLiteral("skinbutton/skin_button.h"), "the plugin names the header");
        QWidget* placed = plugin->createWidget(&window);
        Check(placed != nullptr && QString::fromLatin1(placed->metaObject()->className()) == "qsc::SkinButton",
              "the plugin makes a SkinButton");
        Check(placed != nullptr && placed->metaObject()->indexOfProperty("Caption") >= 0,
              "Designer sees the Caption property");
    }

    if (failures == 0) std::printf("skinbutton-consumer: every check passed\n");
    return failures == 0 ? 0 : 1;
}
