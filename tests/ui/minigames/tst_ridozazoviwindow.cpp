// SPDX-License-Identifier: GPL-3.0-or-later
// The window of Ridozazovi's Rache: its layout, the start-up on showing (also where no window
// manager activates it), a blob stopped and set running by real clicks as a screen reader hears
// it, and the clock running out on real ticks.

#include "support/AccessTree.h"
#include "support/Fakes.h"
#include "ui/board/FieldTable.h"
#include "ui/minigames/RidozazoviWindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace zw;
using namespace zw::test;

// Keeps a window's activation from it, as a window manager may; counts those let through.
class WithheldActivation : public QObject {
  public:
    explicit WithheldActivation(QWidget* window) { window->installEventFilter(this); }
    void release() { withheld_ = false; }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return false;
        if (!withheld_) ++count;
        return withheld_;
    }

  private:
    bool withheld_ = true;
};

class RidozazoviWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void window();
    void startsWhenShownWithoutActivation();
};

void RidozazoviWindowTest::window() {
    WindowParts parts;
    GameState& state = parts.state;
    Transcript& transcript = parts.transcript;
    state.Requirements.TimeLimit = 2;
    for (int k = 0; k < 12; ++k) parts.random.push({k % 4});
    std::unique_ptr<FieldWindow> made = fieldWindow(3)(parts.services, nullptr);
    auto* form = qobject_cast<RidozazoviWindow*>(made.get());
    QVERIFY(form);

    QCOMPARE(form->windowTitle(), QStringLiteral("Ridozazovi's Rache"));
    QCOMPARE(form->size(), QSize(600, 450));
    QVERIFY(!(form->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(form->blob(1)->geometry(), QRect(8, 80, 120, 120));
    QCOMPARE(form->blob(4)->geometry(), QRect(368, 80, 120, 120));
    QCOMPARE(form->blob(5)->geometry(), QRect(8, 200, 120, 120));
    QCOMPARE(form->blob(12)->geometry(), QRect(368, 320, 120, 120));
    QCOMPARE(form->blob(7)->interval(), 150);
    QVERIFY(!form->blob(7)->isRunning());
    QCOMPARE(form->secondsCounter->parentWidget()->geometry(), QRect(504, 408, 65, 33));
    QCOMPARE(form->secondsCounter->text(), QStringLiteral("0"));
    QVERIFY(!form->clockTimer->isActive());
    QCOMPARE(form->findChild<QLabel*>("Label6")->pos(), QPoint(499, 80));
    QCOMPARE(form->findChild<QLabel*>("Label1")->text(), QStringLiteral("Zeit:"));
    auto* rules = form->findChild<QLabel*>("Label5");
    QCOMPARE(rules->text().count('\n'), 15);
    // Every line stays on the dark panel of the wood, within the 97 pixels beside the blobs.
    QVERIFY(rules->geometry().right() < 499 + 97);
    QVERIFY(rules->sizeHint().width() <= rules->width());

    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(transcript.only("sound"), QStringList{"sound SFX.DLL D_Blubbern loop"});
    QCOMPARE(
        transcript.only("pause"),
        (QStringList{"pause 0", "pause 100", "pause 200", "pause 300", "pause 0", "pause 100",
                     "pause 200", "pause 300", "pause 0", "pause 100", "pause 200", "pause 300"}));
    QVERIFY(!QApplication::overrideCursor());
    for (FrameAnimation* blob : form->blobs) QVERIFY(blob->isRunning());
    QVERIFY(form->clockTimer->isActive());
    QCOMPARE(form->clockTimer->interval(), 100);
    QCOMPARE(form->secondsCounter->text(), QStringLiteral("2"));

    QAccessibleInterface* blob = findAccessible(form, "Gebilde 7");
    QVERIFY2(blob, qPrintable(dumpAccessible(form)));
    QCOMPARE(blob->role(), QAccessible::Button);
    QAccessibleInterface* time = findAccessible(form, "Zeit");
    QVERIFY(time);
    QCOMPARE(time->text(QAccessible::Value), QStringLiteral("2"));
    QCOMPARE(form->secondsCounter->objectName(), QStringLiteral("ltime"));

    // A real click stops the blob on the frame it shows, and a screen reader hears it stand;
    // the next one sets it running again.
    QTest::mouseClick(form->blob(7), Qt::LeftButton, {}, QPoint(60, 60));
    QVERIFY(!form->blob(7)->isRunning());
    QCOMPARE(form->rules().stopFrame(7), form->blob(7)->currentFrame());
    QCOMPARE(blob->text(QAccessible::Description), QStringLiteral("steht"));
    QCOMPARE(findAccessible(form, "Gebilde 6")->text(QAccessible::Description), QString());
    QTest::mouseClick(form->blob(7), Qt::LeftButton, {}, QPoint(60, 60));
    QVERIFY(form->blob(7)->isRunning());
    QCOMPARE(blob->text(QAccessible::Description), QString());

    // Two seconds go by on the clock, each taken by a real tick: the game is lost.
    parts.clock.advance(1000);
    QTRY_COMPARE(form->secondsCounter->text(), QStringLiteral("1"));
    parts.clock.advance(1000);
    QTRY_COMPARE(form->secondsCounter->text(), QStringLiteral("0"));
    QVERIFY(!form->isVisible());
    QVERIFY(!form->clockTimer->isActive());
    QCOMPARE(form->outcome(), GameOutcome::lost());
    QCOMPARE(transcript.lines.last(), QStringLiteral("stop"));
}

void RidozazoviWindowTest::startsWhenShownWithoutActivation() {
    // A window manager may leave a new window inactive (focus stealing prevention): the
    // blobs must start all the same, or the game could never end.
    WindowParts parts;
    parts.state.Requirements.TimeLimit = 2;
    for (int k = 0; k < 12; ++k) parts.random.push({0});
    std::unique_ptr<FieldWindow> made = fieldWindow(3)(parts.services, nullptr);
    auto* form = qobject_cast<RidozazoviWindow*>(made.get());
    QVERIFY(form);
    WithheldActivation withheld(form);
    form->show();
    QTRY_VERIFY(form->clockTimer->isActive());
    QCOMPARE(withheld.count, 0);
    for (FrameAnimation* blob : form->blobs) QVERIFY(blob->isRunning());
    QCOMPARE(parts.transcript.only("sound"), QStringList{"sound SFX.DLL D_Blubbern loop"});

    // Its activation, when it comes after all, starts nothing a second time.
    withheld.release();
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(form, &activation);
    QCOMPARE(withheld.count, 1);
    QCOMPARE(parts.transcript.only("sound"), QStringList{"sound SFX.DLL D_Blubbern loop"});
    QCOMPARE(parts.transcript.only("pause").size(), 12);
}

QTEST_MAIN(RidozazoviWindowTest)
#include "tst_ridozazoviwindow.moc"
