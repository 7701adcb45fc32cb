#include "app/donate_button.h"

#include <QApplication>
#include <QEvent>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>

#include "button/skin_button.h"
#include "button/stored_form.h"
#include "platform/screen/screen_scale.h"
#include "platform/screen/units.h"

namespace qsc {

namespace {

// For the end-to-end tests: counts the button's events and paints and writes
// them, with its screen rectangle and the focus, as "name=value" lines to
// `path` (through an atomic replace) after every change.
class DonateButtonReport : public QObject {
public:
    DonateButtonReport(SkinButton* button, QString path)
        : QObject(button), button_(button), path_(std::move(path)) {
        connect(button, &SkinButton::MouseEnter, this, [this] { Count(enters_); });
        connect(button, &SkinButton::MouseLeave, this, [this] { Count(leaves_); });
        connect(button, &SkinButton::Click, this, [this] { Count(clicks_); });
        connect(button, &SkinButton::Painted, this, [this](int32_t state) {
            if (state == paint_state::Hot) ++hotPaints_;
            if (state == paint_state::Normal) ++normalPaints_;
            if (state == paint_state::Pressed) ++pressedPaints_;
            Write();  // focus changes show here too
        });
        connect(qApp, &QApplication::focusChanged, this, [this] { Write(); });
        // The window manager places the main window after it is shown.
        button->window()->installEventFilter(this);
        button->installEventFilter(this);
        Write();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_) {
            // Told once the button has handled the release (and raised Click
            // or not): a test knows the press is over.
            if (event->type() == QEvent::MouseButtonRelease) {
                QTimer::singleShot(0, this, [this] { Count(releases_); });
            }
            return false;
        }
        if (event->type() == QEvent::Move || event->type() == QEvent::Show) Write();
        return false;
    }

private:
    void Count(int& counter) {
        ++counter;
        Write();
    }
    static QString RectText(const QRect& r) {
        return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    void Write() {
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly)) return;
        QTextStream out(&file);
        // In device pixels, as X11 tools see the screen.
        const qreal ratio = button_->devicePixelRatioF();
        const QPoint origin = button_->mapToGlobal(QPoint(0, 0));
        out << "donate="
            << RectText(QRect(qRound(origin.x() * ratio), qRound(origin.y() * ratio),
                              qRound(button_->width() * ratio), qRound(button_->height() * ratio)))
            << "\n";
        // The button's place in the main window's client area, in device
        // pixels: with the client area's place that the X server reports it
        // gives the button on the screen even while Qt's idea of where the
        // window is lags behind.
        QPoint offset;
        for (const QWidget* w = button_; w->parentWidget() != nullptr; w = w->parentWidget()) offset += w->pos();
        out << "donate_offset=" << qRound(offset.x() * ratio) << "," << qRound(offset.y() * ratio) << "\n";
        out << "enter=" << enters_ << "\nleave=" << leaves_ << "\nclick=" << clicks_ << "\nreleases=" << releases_
            << "\n";
        out << "hot_paints=" << hotPaints_ << "\nnormal_paints=" << normalPaints_
            << "\npressed_paints=" << pressedPaints_ << "\n";
        out << "has_focus=" << (button_->hasFocus() ? 1 : 0) << "\n";
        const QWidget* focus = QApplication::focusWidget();
        out << "focus=" << (focus != nullptr ? focus->metaObject()->className() : "") << ":"
            << (focus != nullptr ? focus->objectName() : QString()) << "\n";
        out.flush();
        file.commit();
    }

    SkinButton* button_;
    QString path_;
    int enters_ = 0;
    int leaves_ = 0;
    int clicks_ = 0;
    int releases_ = 0;
    int hotPaints_ = 0;
    int normalPaints_ = 0;
    int pressedPaints_ = 0;
};

// Test mode (QSC_TEST_STATE_FILE set): the report beside the state file, and
// QSC_TEST_DONATE_TOOLTIP as the container's tooltip text for the button.
void AttachTestReport(SkinButton* button) {
    const QString stateFile = qEnvironmentVariable("QSC_TEST_STATE_FILE");
    if (stateFile.isEmpty()) return;
    button->SetContainerToolTipText(qEnvironmentVariable("QSC_TEST_DONATE_TOOLTIP"));
    new DonateButtonReport(button, stateFile + QStringLiteral(".donate"));
}

}  // namespace

SkinButton* PlaceDonateButton(QWidget* toolbar, const QString& formPath) {
    const QString name = QStringLiteral("SkinButton1");
    const std::optional<StoredForm> form = LoadStoredForm(formPath);
    const StoredControl* stored = form ? form->Find(name) : nullptr;
    if (stored == nullptr) {
        // No stored settings: a new control, captioned with its name.
        auto* button = new SkinButton(toolbar);
        button->setObjectName(name);
        button->InitProperties();
        return button;
    }
    auto* button = new SkinButton(SkinButton::ToBeLoaded{}, toolbar);
    button->setObjectName(name);
    const Dpi dpi = ScreenDpi();
    button->move(TwipsToPixels(stored->left, dpi.x), TwipsToPixels(stored->top, dpi.y));
    button->ResizeControl(TwipsToPixels(stored->width, dpi.x), TwipsToPixels(stored->height, dpi.y));
    button->ReadProperties(stored->bag);
    // The stored caption in the user's language (the form stores "Donate").
    static_cast<void>(QT_TRANSLATE_NOOP("qsc::DonateButton", "Donate"));
    const QString caption =
        QCoreApplication::translate("qsc::DonateButton", button->Caption().toUtf8().constData());
    if (caption != button->Caption()) button->SetCaption(caption);
    AttachTestReport(button);
    return button;
}

}  // namespace qsc
