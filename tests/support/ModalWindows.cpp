// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalWindows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <list>

namespace zw::test {

struct ModalWaitState {
    QString expected;  // the class name, for the messages
    QString test;      // the test function and row that asked
    std::function<bool(QWidget*)> take;
    std::source_location where;
    QDeadlineTimer deadline{kModalWaitMs};
    // Deleted later: the last owner may let go of the wait inside the timer's own tick. The
    // application takes what is left when no event loop runs again.
    QPointer<QTimer> timer = new QTimer(qApp);
    ~ModalWaitState() {
        if (timer) timer->deleteLater();
    }
};

namespace {

std::list<std::shared_ptr<ModalWaitState>>& pending() {
    static std::list<std::shared_ptr<ModalWaitState>> waits;
    return waits;
}

QString currentTest() {
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (const char* row = QTest::currentDataTag()) name += u'(' + QString::fromUtf8(row) + u')';
    return name;
}

QString describe(QWidget* window) {
    return QStringLiteral("a %1 \"%2\"")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
}

void fail(const ModalWaitState& wait, const QString& message) {
    QTest::qFail(qPrintable(message), wait.where.file_name(), int(wait.where.line()));
}

void finish(const std::shared_ptr<ModalWaitState>& wait) {
    wait->timer->stop();
    pending().remove(wait);
}

// A wait still open when the program ends belongs to a test that was the last to run an event
// loop: its window never came, and nothing else would say so.
void reportForgottenWaits() {
    if (pending().empty()) return;
    for (const auto& wait : pending())
        std::fprintf(stderr, "FAIL!  : %s: the %s it waited for never opened (%s:%u)\n",
                     qPrintable(wait->test), qPrintable(wait->expected), wait->where.file_name(),
                     unsigned(wait->where.line()));
    std::fflush(stderr);
    std::_Exit(1);
}

void tick(const std::shared_ptr<ModalWaitState>& wait) {
    if (currentTest() != wait->test) {
        finish(wait);
        fail(*wait, QStringLiteral("%1 waited for a %2 that never opened before it ended")
                        .arg(wait->test, wait->expected));
        return;
    }
    QWidget* window = QApplication::activeModalWidget();
    if (window) {
        // The wait ends before the action runs: the action may start the wait for the next
        // window, and may itself run event loops.
        finish(wait);
        if (wait->take(window)) {
            // A check that failed inside the action returned from it, leaving its window open.
            if (QTest::currentTestFailed()) closeModalWindows();
            return;
        }
        pending().push_back(wait);
        wait->timer->start();
    }
    if (wait->deadline.hasExpired()) {
        finish(wait);
        fail(*wait, QStringLiteral("no %1 opened within %2 s (open instead: %3)")
                        .arg(wait->expected)
                        .arg(kModalWaitMs / 1000)
                        .arg(window ? describe(window) : QStringLiteral("none")));
        closeModalWindows();
    }
}

// A modal window that no test waits for is closed by nothing: exec() would keep the test until
// QtTest's own timeout, minutes later. One that stays open that long without a wait is closed
// and fails the test.
class Unattended : public QObject {
  public:
    Unattended() : QObject(qApp) { startTimer(250); }

  protected:
    void timerEvent(QTimerEvent*) override {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !pending().empty()) {
            window_ = nullptr;
            return;
        }
        if (window != window_) {
            window_ = window;
            since_.setRemainingTime(kModalWaitMs);
            return;
        }
        if (!since_.hasExpired()) return;
        window_ = nullptr;
        QTest::qFail(qPrintable(QStringLiteral("%1 stayed open for %2 s, and nothing waited for it")
                                    .arg(describe(window))
                                    .arg(kModalWaitMs / 1000)),
                     __FILE__, __LINE__);
        closeModalWindows();
    }

  private:
    QPointer<QWidget> window_;
    QDeadlineTimer since_;
};

}  // namespace

void ModalWait::cancel() const {
    if (state_) finish(state_);
}

ModalWait waitForModal(const char* expected, std::function<bool(QWidget*)> take,
                       std::source_location where) {
    static const bool watching = (qAddPostRoutine(reportForgottenWaits), new Unattended, true);
    Q_UNUSED(watching);
    auto wait = std::make_shared<ModalWaitState>();
    wait->expected = QString::fromLatin1(expected);
    wait->test = currentTest();
    wait->take = std::move(take);
    wait->where = where;
    wait->timer->setInterval(10);
    QObject::connect(wait->timer.data(), &QTimer::timeout, [w = std::weak_ptr(wait)] {
        if (auto state = w.lock()) tick(state);
    });
    pending().push_back(wait);
    wait->timer->start();
    return ModalWait(wait);
}

void closeModalWindows() {
    // Each pass closes the innermost window; the bound keeps a window that cannot be closed
    // from looping forever.
    for (int i = 0; i < 16; ++i) {
        QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window) return;
        if (auto* dialog = qobject_cast<QDialog*>(window.data())) dialog->reject();
        if (window && window == QApplication::activeModalWidget()) window->hide();
    }
}

}  // namespace zw::test
