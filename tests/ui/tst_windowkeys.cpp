// SPDX-License-Identifier: GPL-3.0-or-later
// What the keyboard and a screen reader meet in every window the game opens: flat buttons are
// for the mouse alone, Enter presses a dialog's main button (or the plain button that has the
// focus), something in the window has the focus once it is active (the window itself where no
// control takes it), and every counter says what it counts and shows its value. And where each
// window opens: centred on the board or on the screen.

#include "rules/files/HighscoreFile.h"
#include "support/Fakes.h"
#include "support/ScriptedPrompts.h"
#include "ui/board/DropOutWindow.h"
#include "ui/board/FieldTable.h"
#include "ui/board/IntroWindow.h"
#include "ui/board/OutcomePopup.h"
#include "ui/board/WinnerWindow.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/kit/CountLabel.h"
#include "ui/kit/LedCounter.h"
#include "ui/minigames/DuelResultDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <map>
#include <memory>

using namespace zw;
using namespace zw::test;

namespace {

enum class Opens { OnScreen, OnBoard };  // centred on the one or the other

struct Window {
    QString name;
    std::function<std::unique_ptr<QWidget>(WindowParts&)> make;
    QString mainButton;                   // empty: the window has none
    std::map<QString, QString> counters;  // layout name -> what a screen reader calls it
    Opens opens = Opens::OnScreen;
};

std::unique_ptr<QWidget> field(int n, WindowParts& parts) {
    return fieldWindow(n)(parts.services, nullptr);
}
std::unique_ptr<QWidget> board(ModalWindow window, WindowParts& parts) {
    return modalWindow(window)(parts.services, nullptr);
}

const QList<Window>& windows() {
    static const QList<Window> all = {
        {"Daz-Udivar",
         [](auto& p) { return field(1, p); },
         "",
         {{"lt", "Treffer"}, {"lv", "Vergeigt"}},
         Opens::OnBoard},
        {"Coins", [](auto& p) { return field(2, p); }, "", {{"psumme", "Summe"}}, Opens::OnBoard},
        {"Ridozazovi's Rache", [](auto& p) { return field(3, p); }, "", {{"ltime", "Zeit"}}},
        {"Dezov Oziroz",
         [](auto& p) { return field(4, p); },
         "",
         {{"lr", "Runde"}, {"lw", "Wurf"}},
         Opens::OnBoard},
        {"Olga's Gesangsstunde", [](auto& p) { return field(5, p); }, "", {{"lrunde", "Runde"}}},
        {"Rozid",
         [](auto& p) { return field(6, p); },
         "",
         {{"ltreffer", "Treffer"}, {"ldaneben", "Vergurkt"}}},
        {"Rudizez's Corner",
         [](auto& p) { return field(7, p); },
         "",
         {{"lp1", "Gläser von Anna"}, {"lp2", "Gläser von Cleo"}},
         Opens::OnBoard},
        {"Ereigniskarte", [](auto& p) { return field(8, p); }, "", {}},
        {"Spielausgang",
         [](auto& p) {
             auto popup = std::make_unique<OutcomePopup>(p.services, true);
             // It closes itself after a second; here it stays until the test is through.
             popup->closeTimer->stop();
             return popup;
         },
         "",
         {}},
        {"Mitspieler auswählen", [](auto& p) { return board(ModalWindow::Partner, p); }, "", {}},
        {"Endergebnis",
         [](auto& p) {
             return std::make_unique<DuelResultDialog>(p.services,
                                                       GameOutcome::duel(400, kGameLost), nullptr);
         },
         "OK",
         {}},
        {"Neues Spiel",
         [](auto&) { return std::make_unique<NewGameDialog>(nullptr, [](auto&, auto&) {}); },
         "Los geht's",
         {},
         Opens::OnBoard},
        {"Merket auf!",
         [](auto& p) { return std::make_unique<IntroWindow>(p.services, 2); },
         "Maul halten!!!",
         {}},
        {"Aus und vorbei",
         [](auto& p) { return std::make_unique<DropOutWindow>(p.services, 2); },
         "Hmpf!",
         {}},
        {"Der Sieger steht fest!",
         [](auto& p) { return std::make_unique<WinnerWindow>(p.services, 1); },
         "JUHU!!!",
         {}},
        {"Highscore", [](auto& p) { return board(ModalWindow::Highscore, p); }, "OK", {}},
        {"Programminfo",
         [](auto& p) { return board(ModalWindow::ProgramInfo, p); },
         "Schließen",
         {}},
        {"Anforderungen", [](auto& p) { return board(ModalWindow::Requirements, p); }, "OK", {}},
        {"Präferenzen",
         [](auto& p) { return std::make_unique<PreferencesDialog>(p.services); },
         "OK",
         {}},
    };
    return all;
}

bool isFlat(const QAbstractButton* button) {
    if (auto* push = qobject_cast<const QPushButton*>(button)) return push->isFlat();
    if (auto* tool = qobject_cast<const QToolButton*>(button)) return tool->autoRaise();
    return false;
}

// One window on fakes, shown and active, with every button cut off from its handler: the
// test sees which button a key presses without the press closing the window or opening
// another one.
struct Shown {
    WindowParts parts;
    QTemporaryDir dir;
    std::unique_ptr<QWidget> window;
    std::map<QAbstractButton*, std::unique_ptr<QSignalSpy>> pressed;

    // parent: the window it opens over, if any.
    explicit Shown(const Window& w, QWidget* parent = nullptr) {
        parts.state.ProgramDir = dir.path() + u'/';
        parts.state.SettingsPath = parts.state.ProgramDir + QStringLiteral("Settings.ini");
        const char* names[] = {"Anna", "Bert", "Cleo", "Dora"};
        for (int slot = 1; slot <= 4; ++slot) {
            parts.state.PlayerNames[slot] = QString::fromUtf8(names[slot - 1]);
            parts.state.InGame[slot] = parts.state.Participating[slot] = true;
        }
        parts.state.CurrentPlayer = 1;
        parts.state.PartnerSlot = 3;
        ScriptedPrompts prompts;
        HighscoreFile(dir.path(), prompts).prepareFile();
        window = w.make(parts);
        if (parent) window->setParent(parent, window->windowFlags());
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            pressed[button] = std::make_unique<QSignalSpy>(button, &QAbstractButton::clicked);
        }
        window->show();
        window->activateWindow();
    }
    ~Shown() {
        // A game window closes only through its own end; it is simply hidden here.
        window->hide();
    }
    QWidget* focus() const { return window->focusWidget() ? window->focusWidget() : window.get(); }
    void key(Qt::Key key) { QTest::keyClick(focus(), key); }
    // The buttons pressed since the last call, once for each press.
    QList<QAbstractButton*> pressedButtons() {
        QList<QAbstractButton*> buttons;
        for (auto& [button, spy] : pressed) {
            for (qsizetype i = 0; i < spy->count(); ++i) buttons << button;
            spy->clear();
        }
        return buttons;
    }
    QStringList presses() {
        QStringList captions;
        for (QAbstractButton* button : pressedButtons()) captions << button->text();
        return captions;
    }
};

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { registerGameFonts(); }
    void flatButtonsAreForTheMouseOnly_data();
    void flatButtonsAreForTheMouseOnly();
    void enterPressesTheMainButton_data() { flatButtonsAreForTheMouseOnly_data(); }
    void enterPressesTheMainButton();
    void opensWithTheFocus_data() { flatButtonsAreForTheMouseOnly_data(); }
    void opensWithTheFocus();
    void countersSayWhatTheyCount_data() { flatButtonsAreForTheMouseOnly_data(); }
    void countersSayWhatTheyCount();
    void opensCentredOnTheBoardOrTheScreen_data() { flatButtonsAreForTheMouseOnly_data(); }
    void opensCentredOnTheBoardOrTheScreen();
};

void WindowKeysTest::flatButtonsAreForTheMouseOnly_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < windows().size(); ++i) QTest::newRow(qPrintable(windows()[i].name)) << i;
}

void WindowKeysTest::flatButtonsAreForTheMouseOnly() {
    QFETCH(int, index);
    Shown shown(windows()[index]);
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    // Wherever Tab takes the focus, it never rests on a flat button, so Space presses none.
    for (int step = 0; step < 16; ++step) {
        auto* focused = qobject_cast<QAbstractButton*>(shown.focus());
        if (focused && isFlat(focused)) QFAIL(qPrintable(focused->text() + " has the focus"));
        shown.key(Qt::Key_Space);
        for (QAbstractButton* button : shown.pressedButtons())
            if (isFlat(button)) QFAIL(qPrintable(button->text() + " pressed by Space"));
        shown.key(Qt::Key_Tab);
    }
}

void WindowKeysTest::enterPressesTheMainButton() {
    QFETCH(int, index);
    const Window& w = windows()[index];
    Shown shown(w);
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    const QStringList main = w.mainButton.isEmpty() ? QStringList{} : QStringList{w.mainButton};
    // Where the window puts the focus when it opens.
    shown.key(Qt::Key_Return);
    QCOMPARE(shown.presses(), main);
    shown.key(Qt::Key_Enter);
    QCOMPARE(shown.presses(), main);
    // A plain button with the focus is pressed itself; any other control leaves Enter to the
    // main button.
    for (QWidget* control : shown.window->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(shown.window.get()))
            continue;
        control->setFocus();
        shown.key(Qt::Key_Return);
        auto* push = qobject_cast<QPushButton*>(control);
        QCOMPARE(shown.presses(), push ? QStringList{push->text()} : main);
    }
}

void WindowKeysTest::opensWithTheFocus() {
    QFETCH(int, index);
    Shown shown(windows()[index]);
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    // A screen reader told of nothing but the activation may stay silent; the focus it
    // announces in any case.
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused == shown.window.get() || shown.window->isAncestorOf(focused),
             qPrintable(focused->objectName()));
    QVERIFY(QAccessible::queryAccessibleInterface(focused)->state().focused);
}

namespace {
// The name of each counter of kind C in window; its number and digits reach assistive
// technology through the interfaces the desktop's bridge passes on.
template <class C>
void readCounters(QWidget* window, std::map<QString, QString>& found) {
    for (C* counter : window->findChildren<C*>()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(counter);
        QVERIFY(node);
        found[counter->objectName()] = node->text(QAccessible::Name);
        QVERIFY2(node->valueInterface() && node->textInterface(),
                 qPrintable(counter->objectName()));
        counter->setValue(4);
        QCOMPARE(node->valueInterface()->currentValue().toInt(), 4);
        QCOMPARE(node->textInterface()->text(0, -1).trimmed(), QStringLiteral("4"));
    }
}
}  // namespace

void WindowKeysTest::countersSayWhatTheyCount() {
    QFETCH(int, index);
    const Window& w = windows()[index];
    Shown shown(w);
    QVERIFY(QTest::qWaitForWindowActive(shown.window.get()));
    std::map<QString, QString> found;
    readCounters<LedCounter>(shown.window.get(), found);
    readCounters<CountLabel>(shown.window.get(), found);
    const auto lines = [](const std::map<QString, QString>& names) {
        QStringList list;
        for (const auto& [layout, name] : names) list << layout + u'=' + name;
        return list;
    };
    QCOMPARE(lines(found), lines(w.counters));
}

void WindowKeysTest::opensCentredOnTheBoardOrTheScreen() {
    QFETCH(int, index);
    const Window& w = windows()[index];
    // A board off the screen's centre, so that the two centres differ, and so small that no
    // window need be kept on the screen.
    QWidget board;
    const QRect screen = board.screen()->availableGeometry();
    board.setGeometry(
        QRect(QPoint(), QSize(500, 400)).translated(screen.center() - QPoint(250 + 60, 200 + 30)));
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    Shown shown(w, &board);
    QVERIFY(QTest::qWaitForWindowExposed(shown.window.get()));
    const QPoint wanted =
        w.opens == Opens::OnBoard ? board.frameGeometry().center() : screen.center();
    const QPoint offset = shown.window->frameGeometry().center() - wanted;
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1 opens %2,%3 off its centre")
                            .arg(w.name)
                            .arg(offset.x())
                            .arg(offset.y())));
}

QTEST_MAIN(WindowKeysTest)
#include "tst_windowkeys.moc"
