// skinbutton-gallery: every look of the SkinButton control in one window, live:
// a row per style (0 to 10), each with a push button, a check button, a checked
// one and a disabled one. Hover, press, Tab focus, Space, the access keys and
// the tooltips all work as in a program; the line at the bottom names the last
// event. Each control is made in code, as another program would make it.
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <skinbutton/skin_button.h>

namespace {

struct Kind {
    const char* caption;
    int32_t buttonType;  // 0 push button, 1 check button
    bool value;
    bool enabled;
};

constexpr Kind kKinds[] = {
    {"&Push", 0, false, true},
    {"Check", 1, false, true},
    {"Checked", 1, true, true},
    {"Disabled", 0, false, false},
};

qsc::SkinButton* MakeButton(QWidget* parent, int32_t style, const Kind& kind, QLabel* said) {
    auto* button = new qsc::SkinButton(parent);
    button->SetStyle(style);
    button->SetCaption(QString::fromLatin1(kind.caption));
    button->SetButtonType(kind.buttonType);
    button->SetValue(kind.value);
    button->SetToolTipText(QStringLiteral("Style %1: %2").arg(style).arg(QString::fromLatin1(kind.caption).remove('&')));
    button->setEnabled(kind.enabled);
    button->setMinimumSize(96, 28);
    const QString name = QStringLiteral("style %1, %2").arg(style).arg(QString::fromLatin1(kind.caption).remove('&'));
    QObject::connect(button, &qsc::SkinButton::Click, said, [said, name] { said->setText("Click: " + name); });
    QObject::connect(button, &qsc::SkinButton::MouseEnter, said, [said, name] { said->setText("MouseEnter: " + name); });
    QObject::connect(button, &qsc::SkinButton::MouseLeave, said, [said, name] { said->setText("MouseLeave: " + name); });
    return button;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("SkinButton gallery"));
    auto* grid = new QGridLayout(&window);
    auto* said = new QLabel(QStringLiteral("Move the pointer over a button, click it, or Tab to it."), &window);
    for (int32_t style = 0; style <= 10; ++style) {
        grid->addWidget(new QLabel(QStringLiteral("Style %1").arg(style), &window), style, 0);
        int column = 1;
        for (const Kind& kind : kKinds) grid->addWidget(MakeButton(&window, style, kind, said), style, column++);
    }
    grid->addWidget(said, 11, 0, 1, 5);
    window.show();
    return QApplication::exec();
}
