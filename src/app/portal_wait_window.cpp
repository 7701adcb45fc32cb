#include "app/portal_wait_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qsc {

PortalWaitWindow::PortalWaitWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PortalWaitWindow"));
    setWindowTitle(tr("Capture Image"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("Waiting for the desktop to take the picture…"), this);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    // Cancel, Escape and the window's close button all end in reject().
    connect(this, &QDialog::rejected, this, &PortalWaitWindow::GiveUp);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A fixed size: a tiling desktop floats the window instead of giving it
    // a whole tile.
    setFixedSize(sizeHint());
}

void PortalWaitWindow::Show(std::function<void()> cancel) {
    cancel_ = std::move(cancel);
    show();
    raise();
    activateWindow();
}

void PortalWaitWindow::Hide() {
    cancel_ = nullptr;
    hide();
}

void PortalWaitWindow::GiveUp() {
    // Called once: the wait ends, and Hide follows.
    if (const std::function<void()> cancel = std::exchange(cancel_, nullptr)) cancel();
}

}  // namespace qsc
