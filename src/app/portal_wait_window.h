#pragma once
// The small window that shows while the desktop is late to take a picture:
// the main window is hidden for the capture, so without it the user would see
// nothing at all. Cancel (or Escape, or closing it) gives the capture up; the
// desktop's answer, should it come later, is ignored.
#include <QDialog>

#include <functional>

#include "capture/portal/portal_wait.h"

namespace qsc {

class PortalWaitWindow final : public QDialog, public SlowAnswerNotice {
    Q_OBJECT
public:
    explicit PortalWaitWindow(QWidget* parent = nullptr);

    void Show(std::function<void()> cancel) override;
    void Hide() override;

private:
    void GiveUp();

    std::function<void()> cancel_;
};

}  // namespace qsc
