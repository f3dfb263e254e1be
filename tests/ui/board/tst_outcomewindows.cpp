// SPDX-License-Identifier: GPL-3.0-or-later
// The windows around a game's outcome, offscreen: the introduction, the outcome popup, the
// drop-out and winner windows and the highscore table; and the choices behind them.

#include "rules/board/WindowSounds.h"
#include "support/AccessTree.h"
#include "support/BoardRig.h"
#include "support/Fakes.h"
#include "support/ScriptedBoard.h"
#include "support/ScriptedPrompts.h"
#include "ui/board/BoardWindow.h"
#include "ui/board/DropOutWindow.h"
#include "ui/board/FieldTable.h"
#include "ui/board/IntroWindow.h"
#include "ui/board/OutcomePopup.h"
#include "ui/board/WinnerWindow.h"
#include "ui/dialogs/HighscorePrompts.h"
#include "ui/dialogs/HighscoreWindow.h"
#include "ui/minigames/DuelResultDialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zw;
using namespace zw::test;

namespace {

using Parts = WindowParts;

// Notes the text of the next message box and closes it with its OK button.
void answerMessage(QString* text) {
    // Registers a one-time handler, so it must be called before the code that opens the box. The
    // pointer must stay valid until the box appears.
    whenModal<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

// One value per window that the table-driven tests build. Won and Lost both build the outcome
// popup, and they differ only in its flag.
enum class Kind { DropOut, Intro, Winner, Highscore, Won, Lost, Partner, Duel, Result };

// The switch covers every Kind; the trailing nullptr is reached only for a value outside the enum.
std::unique_ptr<QDialog> make(Kind kind, Parts& parts) {
    switch (kind) {
        case Kind::DropOut:
            return std::make_unique<DropOutWindow>(parts.services, 3, nullptr);
        case Kind::Intro:
            return std::make_unique<IntroWindow>(parts.services, 4, nullptr);
        case Kind::Winner:
            return std::make_unique<WinnerWindow>(parts.services, 3, nullptr);
        case Kind::Highscore:
            return modalWindow(ModalWindow::Highscore)(parts.services, nullptr);
        case Kind::Won:
        case Kind::Lost:
            return std::make_unique<OutcomePopup>(parts.services, kind == Kind::Won, nullptr);
        case Kind::Partner:
            return modalWindow(ModalWindow::Partner)(parts.services, nullptr);
        case Kind::Duel:
            return fieldWindow(7)(parts.services, nullptr);
        case Kind::Result:
            // The result dialog shows a duel outcome of 400 with kGameLost.
            return std::make_unique<DuelResultDialog>(parts.services,
                                                      GameOutcome::duel(400, kGameLost), nullptr);
    }
    return nullptr;
}

// Names player 4 (index 3) "Cleo", which is whom the windows built for player 3 show. Sets a
// program directory with a trailing slash, and prepares the highscore file there so the highscore
// window has a file to read.
void prepare(Parts& parts, const QTemporaryDir& dir) {
    parts.state.PlayerNames[3] = "Cleo";
    parts.state.ProgramDir = dir.path() + "/";
    ScriptedPrompts prompts;
    QVERIFY(HighscoreFile(dir.path(), prompts).prepareFile());
}

}  // namespace

// Registers Kind with Qt's meta-type system, which addColumn and QFETCH require.
Q_DECLARE_METATYPE(Kind)

class OutcomeWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void narration_data();
    void narration();
    void introSaysWhatThePictureSays_data();
    void introSaysWhatThePictureSays();
    void buttonStopsTheSoundAndCloses_data();
    void buttonStopsTheSoundAndCloses();
    void missingLibraryIsReportedAndTheWindowStillOpens_data();
    void missingLibraryIsReportedAndTheWindowStillOpens();
    void dropOutAndWinnerNameThePlayer();
    void longNameStaysInItsPlace_data();
    void longNameStaysInItsPlace();
    void popupShowsTheOutcomeAndClosesOnAClick_data();
    void popupShowsTheOutcomeAndClosesOnAClick();
    void highscoreMenuShowsTheTable();
    void highscoreWindowWithoutAFileKeepsItsCaptions();
    void olgasMockDemandOffersOnlyYes();
    void highscoreInputShowsItsWholeCaption();
};

void OutcomeWindowsTest::narration_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("soundEffects");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("opened");
    // Each case that plays a sound opens this one library; only the case with sound effects off
    // opens nothing.
    const QStringList library{"Narrations.DLL"};
    const char* names[7] = {"Bat", "Coins", "DB", "Wuerfel", "Gesang", "Muelli", "Rudizez"};
    for (int field = 1; field <= 7; ++field)
        QTest::addRow("field %d", field)
            << field << true
            << QStringList{QStringLiteral("sound Narrations.DLL ") + names[field - 1]} << library;
    // Fields 8 and 0 have no narration, but the library is still opened.
    QTest::newRow("field 8: nothing to explain") << 8 << true << QStringList{} << library;
    QTest::newRow("field 0: nothing to explain") << 0 << true << QStringList{} << library;
    QTest::newRow("sound effects off") << 3 << false << QStringList{} << QStringList{};
}

void OutcomeWindowsTest::narration() {
    QFETCH(int, field);
    QFETCH(bool, soundEffects);
    Parts parts;
    parts.options.SoundEffects = soundEffects;
    // The first pass has the library present; its sounds and opened libraries are compared with
    // the row.
    startNarration(parts.services, narrationOf(field), parts.report);
    QTEST(parts.transcript.lines, "heard");
    QTEST(parts.shelf.opened, "opened");
    QVERIFY(parts.reported.isEmpty());

    // The second pass has the library missing: nothing is heard, and the error is reported only
    // when sound effects are on.
    parts.shelf.missing = {"Narrations.DLL"};
    parts.transcript.clear();
    startNarration(parts.services, narrationOf(field), parts.report);
    QVERIFY(parts.transcript.lines.isEmpty());
    QCOMPARE(parts.reported, soundEffects ? QStringList{kLibraryError} : QStringList{});
}

void OutcomeWindowsTest::introSaysWhatThePictureSays_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("description");
    const QString sentence = "Gleich werden Ihnen die Regeln dieses Spiels erklärt.";
    QTest::newRow("field 1") << 1 << "Daz-Udivar: " + sentence;
    QTest::newRow("field 4") << 4 << "Dezov Oziroz: " + sentence;
    QTest::newRow("field 7") << 7 << "Rudizezs Corner: " + sentence;
    // Field 8 has no game, so the sentence stands without a name in front.
    QTest::newRow("field 8: no game") << 8 << sentence;
}

void OutcomeWindowsTest::introSaysWhatThePictureSays() {
    QFETCH(int, field);
    Parts parts;
    IntroWindow window(parts.services, field);
    QTEST(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description),
          "description");
}

void OutcomeWindowsTest::buttonStopsTheSoundAndCloses_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QRect>("buttonRect");
    QTest::addColumn<bool>("flat");  // a flat button is for the mouse only, yet Enter presses it
    QTest::newRow("drop-out") << Kind::DropOut << "Aus und vorbei" << QSize(401, 280)
                              << "sound MMRES003.DLL Ausscheiden"
                              << "Hmpf!" << QRect(216, 240, 75, 25) << false;
    QTest::newRow("introduction") << Kind::Intro << "Merket auf!" << QSize(381, 194)
                                  << "sound Narrations.DLL Wuerfel"
                                  << "Maul halten!!!" << QRect(126, 160, 129, 25) << false;
    QTest::newRow("winner") << Kind::Winner << "Der Sieger steht fest!" << QSize(450, 337)
                            << "sound MMRES003.DLL Sieg"
                            << "JUHU!!!" << QRect(352, 296, 89, 33) << true;
    QTest::newRow("highscore") << Kind::Highscore << "Highscore" << QSize(449, 351)
                               << "sound MMRES002.DLL Score"
                               << "OK" << QRect(168, 296, 105, 41) << true;
}

void OutcomeWindowsTest::buttonStopsTheSoundAndCloses() {
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(QString, sound);
    QFETCH(QString, button);
    QFETCH(QRect, buttonRect);
    QFETCH(bool, flat);
    Parts parts;
    QTemporaryDir dir;
    prepare(parts, dir);
    std::unique_ptr<QDialog> window = make(kind, parts);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->accessibleName(), caption);
    QCOMPARE(window->size(), client);
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    // The window plays its sound as soon as it is constructed, before it is shown.
    QCOMPARE(parts.transcript.lines, QStringList{sound});

    QAccessibleInterface* node = findAccessible(window.get(), button);
    QVERIFY2(node, qPrintable(dumpAccessible(window.get())));
    QCOMPARE(node->role(), QAccessible::Button);
    auto* pushButton = qobject_cast<QPushButton*>(node->object());
    QVERIFY(pushButton);
    QCOMPARE(pushButton->geometry(), buttonRect);

    // Neither Escape nor the window's close request ends it; only the button does.
    window->show();
    // Both Escape and close() are ignored, and the window stays visible.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    window->close();
    QVERIFY(window->isVisible());
    // exec() blocks in its own loop, so the button is clicked from a handler registered
    // beforehand.
    whenModal<QDialog>([pushButton](QDialog*) { QTest::mouseClick(pushButton, Qt::LeftButton); });
    QCOMPARE(window->exec(), int(QDialog::Accepted));
    // The button's click both accepts the dialog and stops the sound.
    QCOMPARE(parts.transcript.lines, (QStringList{sound, "stop"}));

    // Space never reaches a flat button, which never has the focus; Enter presses the main
    // button all the same.
    window->show();
    if (flat) {
        QTest::keyClick(window.get(), Qt::Key_Space);
        QVERIFY(window->isVisible());
    }
    QTest::keyClick(window.get(), Qt::Key_Return);
    QVERIFY(!window->isVisible());
    // Exactly the flat buttons refuse focus.
    QCOMPARE(pushButton->focusPolicy() == Qt::NoFocus, flat);
}

void OutcomeWindowsTest::missingLibraryIsReportedAndTheWindowStillOpens_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("message");
    QTest::newRow("drop-out") << Kind::DropOut << "MMRES003.DLL" << kLibraryErrorDot;
    QTest::newRow("winner") << Kind::Winner << "MMRES003.DLL" << kLibraryErrorDot;
    QTest::newRow("highscore") << Kind::Highscore << "MMRES002.DLL" << kLibraryErrorDot;
    // The introduction's message is the one without a trailing dot.
    QTest::newRow("introduction") << Kind::Intro << "Narrations.DLL" << kLibraryError;
}

void OutcomeWindowsTest::missingLibraryIsReportedAndTheWindowStillOpens() {
    QFETCH(Kind, kind);
    QFETCH(QString, library);
    QFETCH(QString, message);
    Parts parts;
    QTemporaryDir dir;
    prepare(parts, dir);
    parts.shelf.missing = {library};
    QString shown;
    // Registered before construction, because the message appears while the window is being built.
    answerMessage(&shown);
    std::unique_ptr<QDialog> window = make(kind, parts);
    QCOMPARE(shown, message);
    // With its library missing, the window plays no sound.
    QVERIFY(parts.transcript.only("sound").isEmpty());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // With sound effects off the windows of the end do not even try.
    parts.options.SoundEffects = false;
    parts.shelf.opened.clear();
    // The window built here is thrown away at once; only whether it opened a library matters.
    make(kind, parts);
    QCOMPARE(parts.shelf.opened, QStringList{});
}

void OutcomeWindowsTest::dropOutAndWinnerNameThePlayer() {
    Parts parts;
    // The markup and the ampersand must show literally.
    parts.state.PlayerNames[2] = "<b>Bert</b> & Co";  // shown as typed, never as markup
    parts.state.PlayerNames[1] = "Anna";
    DropOutWindow dropOut(parts.services, 2);
    QCOMPARE(dropOut.playerName->text(), QStringLiteral("<b>Bert</b> & Co"));
    QCOMPARE(dropOut.playerName->textFormat(), Qt::PlainText);
    QCOMPARE(dropOut.playerName->geometry(), QRect(128, 64, 265, 32));
    QVERIFY(dropOut.playerName->font().italic() && dropOut.playerName->font().bold());
    QCOMPARE(dropOut.playerName->font().pixelSize(), 27);
    QCOMPARE(dropOut.playerName->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(dropOut.farewell->text(),
             QStringLiteral("Zu viel Striptease ist ungesund.\n\nFür Sie ist das Spiel vorbei, "
                            "Sie sind\nausgeschieden.\nVielleicht klappt's ja bei der "
                            "nächsten\nRunde."));
    QCOMPARE(dropOut.farewell->geometry(), QRect(152, 112, 238, 96));

    WinnerWindow winner(parts.services, 1);
    QCOMPARE(winner.winnerName->text(), QStringLiteral("Anna"));
    QCOMPARE(winner.winnerName->geometry(), QRect(144, 296, 161, 22));
    QCOMPARE(winner.winnerName->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(winner.closeButton->font().pixelSize(), 19);
    QVERIFY(findAccessible(&winner, "Anna"));
}

void OutcomeWindowsTest::longNameStaysInItsPlace_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("label");
    QTest::newRow("drop-out") << Kind::DropOut << "LSpieler";
    QTest::newRow("winner") << Kind::Winner << "lsieger";
    // Each row names the object name of the label or button that shows the long name.
    QTest::newRow("highscore") << Kind::Highscore << "n1";
    QTest::newRow("partner: who chooses") << Kind::Partner << "Label1";
    QTest::newRow("partner: a button") << Kind::Partner << "bs3";
    QTest::newRow("duel") << Kind::Duel << "lpn1";
    QTest::newRow("result") << Kind::Result << "ls1";
}

void OutcomeWindowsTest::longNameStaysInItsPlace() {
    // Centred, a name too long for its place lost its first and last letters; left-aligned,
    // its end ran under the points.
    QFETCH(Kind, kind);
    QFETCH(QString, label);
    const QString name = QStringLiteral(
        "Maximilian Alexander Ferdinand von Bergheim-Sonnenstein zu Hohenlohe-Langenburg");
    Parts parts;
    QTemporaryDir dir;
    prepare(parts, dir);
    // Player 4 (index 3) is the current player, gets the long name and holds the top highscore, so
    // every window shows the same name.
    parts.state.PlayerNames[3] = name;
    parts.state.CurrentPlayer = 3;
    parts.state.PartnerSlot = 1;
    ScriptedPrompts prompts;
    HighscoreTable table;
    table[0] = {name, 7000};
    QVERIFY(HighscoreFile(dir.path(), prompts).write(table));

    std::unique_ptr<QDialog> window = make(kind, parts);
    window->show();  // the duel names its players when it becomes active
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* shown = window->findChild<QWidget*>(label);
    QVERIFY(shown);
    // The text is read through the "text" property, so the check works alike for labels and
    // buttons.
    const QString text = shown->property("text").toString();
    QVERIFY2(text.startsWith(QStringLiteral("Maxim")), qPrintable(text));
    QVERIFY(text.endsWith(QChar(0x2026)));
    // The elided text must fit within the widget's width.
    QVERIFY(shown->fontMetrics().horizontalAdvance(text) <= shown->width());
    // Assistive technology gets it whole; in the duel, with whose move it is, in the highscore
    // table, in its place's line.
    QString heard = name;
    // The duel adds whose move it is, and the highscore table adds the place and the points.
    if (kind == Kind::Duel) heard = name + QStringLiteral(", am Zug");
    if (kind == Kind::Highscore)
        heard = QStringLiteral("1. ") + name + QStringLiteral(", 7000 Punkte");
    QVERIFY2(findAccessible(window.get(), heard), qPrintable(dumpAccessible(window.get())));
}

void OutcomeWindowsTest::popupShowsTheOutcomeAndClosesOnAClick_data() {
    QTest::addColumn<bool>("won");
    QTest::addColumn<QString>("name");
    QTest::newRow("won") << true << "Gewonnen";
    QTest::newRow("lost") << false << "Verloren";
}

void OutcomeWindowsTest::popupShowsTheOutcomeAndClosesOnAClick() {
    QFETCH(bool, won);
    QFETCH(QString, name);
    Parts parts;
    OutcomePopup popup(parts.services, won);
    QCOMPARE(popup.size(), QSize(300, 75));
    QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(popup.accessibleName(), name);
    QCOMPARE(popup.picture->geometry(), QRect(0, 0, 300, 75));
    // The pixmap is the same size as the popup, so it covers the popup entirely.
    QCOMPARE(popup.picture->pixmap().size(), QSize(300, 75));  // the picture fills the popup
    QCOMPARE(popup.closeTimer->interval(), 1000);

    QAccessibleInterface* picture = findAccessible(popup.picture, name);
    QVERIFY2(picture, qPrintable(dumpAccessible(&popup)));
    QCOMPARE(picture->role(), QAccessible::Button);

    popup.open();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    // A click on the picture closes the popup and accepts it.
    QTest::mouseClick(popup.picture, Qt::LeftButton, {}, QPoint(150, 40));
    QVERIFY(!popup.isVisible());
    QCOMPARE(popup.result(), int(QDialog::Accepted));
    QVERIFY(!parts.transcript.lines.contains("stop"));  // Olga's comment plays on
    QVERIFY(parts.shelf.opened.isEmpty());              // her comment is the board's to start
}

void OutcomeWindowsTest::highscoreMenuShowsTheTable() {
    BoardRig rig;
    ScriptedPrompts prompts;
    HighscoreFile file(rig.dir.path(), prompts);
    HighscoreTable table;
    table[0] = {"Jürgen", 6000};
    table[1] = {"Anna", 5200};
    // Negative points are shown exactly as they are written.
    table[2] = {"Bert", -20};  // whatever the file says
    table[3] = {"Cleo", 1};
    QVERIFY(file.write(table));

    QVERIFY(rig.board.showHighscoreItem->isEnabled());
    QStringList names, points, read;
    whenModal<HighscoreWindow>([&](HighscoreWindow* window) {
        // The table has five places; the fifth is empty and shows "leer" with 0.
        for (int i = 0; i < 5; ++i) {
            names << window->nameLabels[i]->text();
            points << window->pointsLabels[i]->text();
        }
        read = accessibleNames(window, QAccessible::StaticText);
        const auto inWindow = [window](QWidget* label) {
            // The label's rectangle is mapped into window coordinates, whatever widgets lie
            // between.
            return QRect(label->mapTo(window, QPoint(0, 0)), label->size());
        };
        QCOMPARE(inWindow(window->nameLabels[2]), QRect(104, 178, 161, 21));
        QCOMPARE(inWindow(window->pointsLabels[4]), QRect(272, 250, 84, 21));
        QCOMPARE(window->pointsLabels[0]->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QTest::mouseClick(window->closeButton, Qt::LeftButton);
    });
    rig.transcript.clear();
    rig.board.showHighscoreItem->trigger();
    QCOMPARE(names, (QStringList{"Jürgen", "Anna", "Bert", "Cleo", "leer"}));
    QCOMPARE(points, (QStringList{"6000", "5200", "-20", "1", "0"}));
    // Each place is one line for a screen reader, and its name and points not again.
    QCOMPARE(read, (QStringList{"1. Jürgen, 6000 Punkte", "2. Anna, 5200 Punkte",
                                "3. Bert, -20 Punkte", "4. Cleo, 1 Punkt", "5. leer"}));
    QCOMPARE(rig.transcript.lines, (QStringList{"sound MMRES002.DLL Score", "stop"}));
}

void OutcomeWindowsTest::highscoreWindowWithoutAFileKeepsItsCaptions() {
    BoardRig rig;  // its highscore book is a recording: no file was made
    QString error;
    // The error box comes first. The handler for the table is registered only inside it, so it can
    // match only the window opened after the box's OK.
    whenModal<QMessageBox>([&](QMessageBox* box) {
        error = box->text();
        whenModal<HighscoreWindow>([](HighscoreWindow* window) {
            QCOMPARE(window->nameLabels[0]->text(), QStringLiteral("leer"));
            QCOMPARE(window->pointsLabels[0]->text(), QStringLiteral("0"));
            QCOMPARE(accessibleNames(window, QAccessible::StaticText).value(4),
                     QStringLiteral("5. leer"));
            window->closeButton->click();
        });
        box->button(QMessageBox::Ok)->click();
    });
    rig.board.showHighscoreItem->trigger();
    // The file's path in the message uses the platform's native separators.
    QVERIFY2(
        error.startsWith(QStringLiteral("Die Datei »%1« kann nicht gelesen werden")
                             .arg(QDir::toNativeSeparators(rig.dir.filePath("Highscore.zwh")))),
        qPrintable(error));
}

void OutcomeWindowsTest::olgasMockDemandOffersOnlyYes() {
    BoardRig rig;
    QStringList buttons;
    whenModal<QMessageBox>([&](QMessageBox* box) {
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        // Clicks the first button, and the only one, as the check below requires.
        box->buttons().value(0)->click();
    });
    rig.board.confirmYesOnly("Olga möchte, daß dieses Spiel sofort beendet wird.");
    QCOMPARE(buttons, QStringList{"&Ja"});
}

void OutcomeWindowsTest::highscoreInputShowsItsWholeCaption() {
    int width = 0;
    QString caption;
    whenModal<QInputDialog>([&](QInputDialog* box) {
        width = box->width();
        caption = box->windowTitle();
        // Rejecting makes askName return the name it was given, as the comparison below shows.
        box->reject();
    });
    QCOMPARE(BoxPrompts().askName(QStringLiteral("Anna")), QStringLiteral("Anna"));
    QCOMPARE(caption, QStringLiteral("Highscoreeintrag"));
    // Room for the caption in a bold title face beside a title bar's icon and three buttons.
    QFont title = QApplication::font();
    title.setBold(true);
    // The width needs room for the bold caption plus four 24-px slots, one icon and three buttons.
    // For example, a caption 120 px wide needs a dialog at least 216 px wide.
    QVERIFY2(width >= QFontMetrics(title).horizontalAdvance(caption) + 4 * 24,
             qPrintable(QString::number(width)));
}

QTEST_MAIN(OutcomeWindowsTest)
#include "tst_outcomewindows.moc"
