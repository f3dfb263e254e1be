// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Acting on the modal windows a test opens, without ever hanging in their exec(): a window
// that does not come, or a check that fails while one is open, closes what is open and fails
// the test with a message that names the window.

#include <QWidget>

#include <functional>
#include <memory>
#include <source_location>

namespace zw::test {

// How long a test waits for a window it expects, on the wall clock. Generous: a window on a
// machine busy with builds can take seconds to come, and only a fault takes longer.
inline constexpr int kModalWaitMs = 30000;

struct ModalWaitState;

// A wait that whenModal started. Most tests let it go; cancel() ends it without a failure, for
// a call that asks synchronously and may rightly show nothing.
class ModalWait {
  public:
    explicit ModalWait(std::shared_ptr<ModalWaitState> state) : state_(std::move(state)) {}
    void cancel() const;

  private:
    std::shared_ptr<ModalWaitState> state_;
};

// Starts waiting for a modal window that take accepts (take returns false for any other).
ModalWait waitForModal(const char* expected, std::function<bool(QWidget*)> take,
                       std::source_location where);

// Rejects every open modal window, innermost first, so each exec() returns; one that refuses
// to be rejected is hidden.
void closeModalWindows();

// Runs action as soon as a modal window of type W is the active one.
template <class W>
ModalWait whenModal(std::function<void(W*)> action,
                    std::source_location where = std::source_location::current()) {
    return waitForModal(
        W::staticMetaObject.className(),
        [action = std::move(action)](QWidget* window) {
            auto* w = qobject_cast<W*>(window);
            if (w) action(w);
            return w != nullptr;
        },
        where);
}

}  // namespace zw::test
