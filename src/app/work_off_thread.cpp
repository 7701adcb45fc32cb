#include "app/work_off_thread.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>

namespace qsc {

void RunOffThread(const std::function<void()>& work) {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create(work));
    // Queued to this thread: the loop ends when it sees the end, even when
    // the work ended before the loop started.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    thread->start();
    loop.exec();
    // The loop also ends when the program quits (its last window closed):
    // the work, which is bounded, is waited for all the same.
    thread->wait();
    QApplication::restoreOverrideCursor();
}

}  // namespace qsc
