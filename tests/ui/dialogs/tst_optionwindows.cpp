// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the options and help menus, offscreen: program information with its slide
// show, the requirements and preferences dialogs with their files, and the help viewer.

#include "rules/files/Profile.h"
#include "rules/files/StartSettings.h"
#include "support/AccessTree.h"
#include "support/BoardRig.h"
#include "support/Fakes.h"
#include "support/FileDialogs.h"
#include "support/TestFiles.h"
#include "ui/board/FieldTable.h"
#include "ui/dialogs/CreditsWindow.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/dialogs/RequirementsDialog.h"
#include "ui/kit/ScreenCheck.h"

#include <QAccessibleValueInterface>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using namespace zw;
using namespace zw::test;

namespace {

// The window's parts, with a program directory of their own.
struct Parts : WindowParts {
    // The temporary folder is a member of Parts, so it already exists when the constructor body
    // reads its path, and it goes away with the Parts along with the settings file and any
    // profiles saved in it.
    QTemporaryDir dir;
    Parts() {
        // The program folder keeps a trailing slash so the settings path can be joined by plain
        // concatenation: "/tmp/x" becomes "/tmp/x/" and the settings file "/tmp/x/Settings.ini".
        state.ProgramDir = dir.path() + u'/';
        state.SettingsPath = state.ProgramDir + "Settings.ini";
    }
};

// Prefers the node's value interface, which gives the current value as a variant, and falls back
// to the node's Value text when there is none; the node must not be null.
QString valueOf(QAccessibleInterface* node) {
    if (auto* value = node->valueInterface()) return value->currentValue().toString();
    return node->text(QAccessible::Value);
}

}  // namespace

// Each slot builds its own Parts or BoardRig, so no state or file carries over from one test to
// the next; helpFitsOnTheSmallestScreen runs helpFitsOnTheScreen again in a child process by its
// slot name.
class OptionWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void programInfoShowsItsSlidesInTurn();
    void programInfoMusic_data();
    void programInfoMusic();
    void requirementsDialogFields();
    void requirementsOkAndCancel();
    void requirementsProfilesRoundTrip();
    void requirementsProfileThatCannotBeRead();
    void preferencesWithoutAFile();
    void preferencesOkWritesCancelDoesNot();
    void preferencesFailedWriteKeepsTheWindowOpen();
    void preferencesSayAnUnreadableFile();
    void profileNamesTypedWithoutExtension_data();
    void profileNamesTypedWithoutExtension();
    void preferencesOfTwoCopiesKeepEachOthersChanges();
    void fileDialogsOfAnInstalledCopy();
    void helpOpensOnF1AndClosesWithTheBoard();
    void helpFitsOnTheScreen();
    void helpFitsOnTheSmallestScreen();
    void helpPagesLinkOnlyToPagesThatExist();
};

// Steps the credits window from the first slide to the empty sixth by calling showNextSlide
// directly instead of waiting out the 3500 ms timer, then checks that closing stops the music and
// that a new window starts over.
void OptionWindowsTest::programInfoShowsItsSlidesInTurn() {
    Parts parts;
    // The window comes from the modal window factory for ProgramInfo, so the cast checks that this
    // factory really yields a CreditsWindow.
    std::unique_ptr<QDialog> made = modalWindow(ModalWindow::ProgramInfo)(parts.services, nullptr);
    auto* info = qobject_cast<CreditsWindow*>(made.get());
    QVERIFY(info);
    QCOMPARE(info->windowTitle(), QStringLiteral("Programminfo"));
    QCOMPARE(info->accessibleName(), QStringLiteral("Programminfo"));
    QCOMPARE(info->size(), QSize(480, 495));
    // Without a close button in the title bar, the dialog's own "Schließen" button is the way out.
    QVERIFY(!(info->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(info->slideTimer->interval(), 3500);
    QVERIFY(info->slideTimer->isActive());
    QCOMPARE(info->slideShown->geometry(), QRect(160, 216, 300, 113));
    QCOMPARE(info->closeButton->mapTo(info, QPoint(0, 0)), QPoint(183, 456));
    QVERIFY(findAccessible(info, "Schließen"));

    // Each tick shows the next slide, named by what it says; the sixth is empty and ends it.
    for (int slide = 1; slide <= 5; ++slide) {
        // The first slide is already up after construction, so only the later ones need a tick:
        // slide 2 follows one call and slide 5 follows four.
        if (slide > 1) info->showNextSlide();
        QAccessibleInterface* node = findAccessible(info, CreditsWindow::kSlideTexts[slide - 1]);
        QVERIFY2(node && node->object() == info->slideShown, qPrintable(dumpAccessible(info)));
        QCOMPARE(node->role(), QAccessible::Graphic);
        // Equal cache keys mean the label shows that slide's own pixmap data, not just a picture
        // that looks the same.
        QCOMPARE(info->slideShown->pixmap().cacheKey(), info->slide(slide)->picture.cacheKey());
        QVERIFY(info->slideTimer->isActive());
    }
    // A fifth call moves to slide number 6, which has no picture: the label hides and the timer
    // stops.
    info->showNextSlide();
    QCOMPARE(info->slideNumber(), 6);
    QVERIFY(info->slideShown->isHidden());
    QVERIFY(!info->slideTimer->isActive());
    // No slide text may still name the hidden label, so a screen reader does not announce a slide
    // that is gone.
    for (const QString& text : CreditsWindow::kSlideTexts)
        QVERIFY(!findAccessible(info, text) ||
                findAccessible(info, text)->object() != info->slideShown);
    // Not its layout name "titel": a name that says the slides are over.
    QCOMPARE(QAccessible::queryAccessibleInterface(info->slideShown)->text(QAccessible::Name),
             QStringLiteral("Vorspann zu Ende"));

    // "Schließen" stops the music and closes; the next opening starts again.
    whenModal<CreditsWindow>([info](CreditsWindow*) { info->closeButton->click(); });
    // exec() blocks until the click queued by whenModal runs inside the modal loop; by then the
    // music's "stop" is the last line of the transcript.
    QCOMPARE(info->exec(), int(QDialog::Accepted));
    QCOMPARE(parts.transcript.lines.last(), QStringLiteral("stop"));
    // A second window built from the same services starts at slide 1 and shows the label again, so
    // the slide count belongs to each window.
    CreditsWindow again(parts.services);
    QCOMPARE(again.slideNumber(), 1);
    QVERIFY(again.slideShown->isVisibleTo(&again));
}

// Three rows: effects on with the library present plays the intro; effects off opens nothing and
// says nothing; effects on with the library missing plays nothing and shows the load error.
void OptionWindowsTest::programInfoMusic_data() {
    QTest::addColumn<bool>("soundEffects");
    QTest::addColumn<bool>("libraryThere");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QString>("message");
    QTest::newRow("sound effects on")
        << true << true << QStringList{"sound MMRES001.DLL Intro"} << QString();
    QTest::newRow("sound effects off") << false << false << QStringList() << QString();
    QTest::newRow("library missing")
        << true << false << QStringList() << QStringLiteral("Fehler beim Laden der DLL");
}

void OptionWindowsTest::programInfoMusic() {
    QFETCH(bool, soundEffects);
    QFETCH(bool, libraryThere);
    QFETCH(QString, message);
    Parts parts;
    parts.options.SoundEffects = soundEffects;
    // The fake shelf then fails to open this library, the way a missing file would.
    if (!libraryThere) parts.shelf.missing << "MMRES001.DLL";
    QString shown;
    // Only the row that expects a message arms the answer, so in the other rows "shown" stays
    // empty and matches their empty expected message.
    if (!message.isEmpty()) answerMessage(&shown);
    // Constructing the window alone starts the music; the transcript is checked right away, with
    // no show or exec.
    CreditsWindow info(parts.services);
    QTEST(parts.transcript.lines, "heard");
    QCOMPARE(shown, message);
    // With effects off, the shelf must not even be asked for the library.
    if (!soundEffects) QVERIFY(parts.shelf.opened.isEmpty());
}

void OptionWindowsTest::requirementsDialogFields() {
    Parts parts;
    // Some of the seven values fall outside their fields' ranges on purpose: 99 lies above the
    // first field's top of 8 and -3 below the last field's bottom of 10.
    parts.state.Requirements = Requirements{99, 10, 150, 15, 20, 30, -3};
    RequirementsDialog dialog(parts.services);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Anforderungen"));
    QCOMPARE(dialog.accessibleName(), QStringLiteral("Anforderungen"));
    QCOMPARE(dialog.size(), QSize(446, 361));
    QVERIFY(dialog.okButton->isDefault());
    auto* text = dialog.findChild<QLabel*>(QStringLiteral("Label2"));
    QVERIFY2(text && text->sizeHint().width() <= text->width(), qPrintable(text->text()));
    // Minimum and maximum for each box, in box order; the third box, the available time, allows 90
    // to 180.
    const int ranges[7][2] = {{4, 8}, {10, 25}, {90, 180}, {15, 30}, {10, 20}, {15, 30}, {10, 20}};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(dialog.requirementBoxes[i]->minimum(), ranges[i][0]);
        QCOMPARE(dialog.requirementBoxes[i]->maximum(), ranges[i][1]);
        QCOMPARE(dialog.requirementBoxes[i]->size(), QSize(49, 21));
    }
    // Values outside a field's range show as the nearest one it allows.
    QCOMPARE(dialog.requirementBoxes[0]->value(), 8);
    // 150 lies inside 90 to 180 and shows unchanged, while 99 was clamped to 8 and -3 to 10.
    QCOMPARE(dialog.requirementBoxes[2]->value(), 150);
    QCOMPARE(dialog.requirementBoxes[6]->value(), 10);

    // A screen reader finds each field by its label, with its value.
    QAccessibleInterface* time = QAccessible::queryAccessibleInterface(dialog.requirementBoxes[2]);
    // The accessible name is the field's label, range included, so a screen reader hears the
    // limits as well.
    QCOMPARE(time->text(QAccessible::Name), QStringLiteral("Verfügbare Zeit (90-180 Sekunden):"));
    QCOMPARE(time->role(), QAccessible::SpinBox);
    QCOMPARE(valueOf(time), QStringLiteral("150"));
    QCOMPARE(time->text(QAccessible::Description), QStringLiteral("Ridozazovi's Rache"));
}

// Cancel must leave the game's requirements at their defaults even after fields changed; Return on
// the second dialog accepts through the default OK and copies every field into the game.
void OptionWindowsTest::requirementsOkAndCancel() {
    Parts parts;
    {
        RequirementsDialog dialog(parts.services);
        dialog.requirementBoxes[0]->setValue(4);
        dialog.requirementBoxes[5]->setValue(30);
        whenModal<RequirementsDialog>(
            [&dialog](RequirementsDialog*) { dialog.cancelButton->click(); });
        dialog.exec();
        // The state still equals a default-constructed Requirements, so Cancel wrote nothing into
        // it.
        QCOMPARE(parts.state.Requirements, Requirements{});
    }
    RequirementsDialog dialog(parts.services);
    dialog.requirementBoxes[0]->setValue(4);
    dialog.requirementBoxes[5]->setValue(30);
    whenModal<RequirementsDialog>(
        [](RequirementsDialog* d) { QTest::keyClick(d, Qt::Key_Return); });  // OK is default
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // Only the first and sixth boxes were set, to 4 and 30; the other five keep the values the
    // dialog showed for the default requirements.
    QCOMPARE(parts.state.Requirements, (Requirements{4, 15, 120, 20, 10, 30, 10}));
}

void OptionWindowsTest::requirementsProfilesRoundTrip() {
    Parts parts;
    RequirementsDialog dialog(parts.services);
    const int values[7] = {5, 25, 90, 30, 20, 15, 11};
    for (int i = 0; i < 7; ++i) dialog.requirementBoxes[i]->setValue(values[i]);

    DialogSeen seen;
    // The file dialog is answered with the name without an extension; the dialog's default suffix
    // "zwp" makes it schwer.zwp on disk.
    chooseInNextFileDialog(parts.dir.filePath("schwer"), &seen);
    dialog.saveButton->click();
    // A save dialog that does not ask before overwriting an existing profile.
    QVERIFY(seen.save && !seen.asksBeforeOverwriting);
    QCOMPARE(seen.directory, parts.dir.path());
    QCOMPARE(seen.filters, QStringLiteral("Anforderungsprofile (*.zwp) (*.zwp)"));
    QCOMPARE(seen.suffix, QStringLiteral("zwp"));
    const QString saved = parts.dir.filePath("schwer.zwp");
    // The bytes on disk are the encoding of the seven field values, so saving reads the boxes and
    // not the game's requirements.
    QCOMPARE(readAll(saved), encodeRequirements({5, 25, 90, 30, 20, 15, 11}));
    QCOMPARE(parts.state.Requirements, Requirements{});  // saving takes the fields only

    // Loading puts the file into the fields, not into the game; Cancel keeps the game's.
    RequirementsDialog other(parts.services);
    chooseInNextFileDialog(saved, &seen);
    other.loadButton->click();
    QVERIFY(!seen.save);
    for (int i = 0; i < 7; ++i) QCOMPARE(other.requirementBoxes[i]->value(), values[i]);
    QCOMPARE(parts.state.Requirements, Requirements{});
    // Cancel after a load leaves the game's requirements at their defaults; a load only fills the
    // boxes.
    other.cancelButton->click();
    QCOMPARE(parts.state.Requirements, Requirements{});

    // The same file loads from the main menu's command as well.
    Requirements read;
    QString failure;
    // readProfile decodes the same bytes into a Requirements and returns whether it succeeded,
    // with any error text going to failure.
    QVERIFY(readProfile(saved, read, &failure));
    QCOMPARE(read, (Requirements{5, 25, 90, 30, 20, 15, 11}));
}

// A profile cut short has to be refused with a "too short" message, and the boxes must keep what
// they showed before.
void OptionWindowsTest::requirementsProfileThatCannotBeRead() {
    Parts parts;
    const QString shortFile = parts.dir.filePath("kurz.zwp");
    QFile file(shortFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // left(27) keeps only the first 27 bytes of a complete encoding, so the file is shorter than a
    // whole profile.
    file.write(encodeRequirements({4, 10, 90, 15, 10, 15, 10}).left(27));
    file.close();
    RequirementsDialog dialog(parts.services);
    DialogSeen seen;
    QString shown;
    chooseInNextFileDialog(shortFile, &seen);
    answerMessage(&shown);
    dialog.loadButton->click();
    QVERIFY2(shown.endsWith(QStringLiteral("ist zu kurz für ein Anforderungsprofil.")),
             qPrintable(shown));
    // The first box still shows 6, the value it had before the failed load.
    QCOMPARE(dialog.requirementBoxes[0]->value(), 6);  // the fields keep their values
}

// No settings file exists in the fresh folder, so the dialog shows its defaults: three boxes
// checked, start profile off and an empty file name.
void OptionWindowsTest::preferencesWithoutAFile() {
    Parts parts;
    PreferencesDialog prefs(parts.services);
    QCOMPARE(prefs.windowTitle(), QStringLiteral("Präferenzen"));
    QCOMPARE(prefs.size(), QSize(420, 252));
    QVERIFY(prefs.okButton->isDefault());
    QVERIFY(prefs.soundEffects->isChecked() && prefs.olgaComments->isChecked() &&
            prefs.shortIntros->isChecked());
    QVERIFY(!prefs.loadProfileAtStart->isChecked());
    QVERIFY(prefs.profileFile->text().isEmpty());
    for (const char* label :
         {"Soundeffekte", "Olga's Kommentare", "Kurzeinführungen", "Profil automatisch laden"}) {
        QAccessibleInterface* box = findAccessible(&prefs, QString::fromUtf8(label));
        QVERIFY2(box, label);
        QCOMPARE(box->role(), QAccessible::CheckBox);
    }
    QVERIFY(findAccessible(&prefs, "Dateiname"));
    // The explanation's long lines keep their last letters inside the window.
    auto* text = prefs.findChild<QLabel*>(QStringLiteral("Label2"));
    // The explanation label spans the whole 420-pixel window, and its preferred width must fit
    // within that.
    QVERIFY(text && text->width() == 420);
    QVERIFY2(text->sizeHint().width() <= text->width(), qPrintable(text->text()));
}

// The settings file carries an extra section, [Eigenes]; Cancel must leave the file's bytes as
// they were, and OK must rewrite only the dialog's keys while the other section stays.
void OptionWindowsTest::preferencesOkWritesCancelDoesNot() {
    Parts parts;
    QFile file(parts.state.SettingsPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[MM_Settings]\nSFX=1\nOlga=0\n[Eigenes]\nWert=7\n");
    file.close();
    // A byte copy taken before any dialog opens, compared again after Cancel.
    const QByteArray before = readAll(parts.state.SettingsPath);
    {
        PreferencesDialog prefs(parts.services);
        // Olga=0 in the file shows as an unchecked comments box, so the dialog reads the file when
        // it opens.
        QVERIFY(!prefs.olgaComments->isChecked());
        prefs.soundEffects->setChecked(false);
        prefs.cancelButton->click();
        QCOMPARE(readAll(parts.state.SettingsPath), before);
    }
    PreferencesDialog prefs(parts.services);
    prefs.soundEffects->setChecked(false);
    prefs.loadProfileAtStart->setChecked(true);
    DialogSeen seen;
    // The name is chosen with an upper-case extension, and the field keeps it exactly as chosen.
    chooseInNextFileDialog(parts.dir.filePath("start.ZWP"), &seen);
    prefs.chooseProfileButton->click();
    QVERIFY(!seen.save);
    QCOMPARE(seen.directory, parts.dir.path());
    QCOMPARE(prefs.profileFile->text(), parts.dir.filePath("start.ZWP"));
    prefs.okButton->click();
    QVERIFY(prefs.isHidden());
    // The file now holds the unchecked effects box, the Olga value read from the file, the
    // start-profile choice and the chosen path.
    QCOMPARE(readStartSettings(parts.state.SettingsPath),
             (StartSettings{false, false, true, true, parts.dir.filePath("start.ZWP")}));
    QVERIFY(readAll(parts.state.SettingsPath).contains("[Eigenes]\nWert=7\n"));
    // The running program keeps its options.
    QVERIFY(parts.options.SoundEffects);
}

void OptionWindowsTest::preferencesFailedWriteKeepsTheWindowOpen() {
    Parts parts;
    // The file would lie inside a folder that does not exist, so writing it fails; the error is
    // answered and the dialog stays visible for another try.
    parts.state.SettingsPath = parts.dir.filePath("fehlt/Settings.ini");
    PreferencesDialog prefs(parts.services);
    prefs.show();
    QString shown;
    answerMessage(&shown);
    prefs.okButton->click();
    QVERIFY2(shown.contains(QStringLiteral("kann nicht geschrieben werden")), qPrintable(shown));
    QVERIFY(prefs.isVisible());
}

void OptionWindowsTest::preferencesSayAnUnreadableFile() {
    // A settings file that cannot be read (a folder of that name) is said when the window
    // opens, not only at its OK; the window shows the defaults.
    Parts parts;
    // mkpath puts a folder at the settings path, so reading that path as a file fails.
    QVERIFY(QDir().mkpath(parts.state.SettingsPath));
    QString shown;
    answerMessage(&shown);
    PreferencesDialog prefs(parts.services);
    QVERIFY2(shown.contains(QStringLiteral("kann nicht gelesen werden")), qPrintable(shown));
    QVERIFY(prefs.soundEffects->isChecked() && !prefs.loadProfileAtStart->isChecked());
}

void OptionWindowsTest::profileNamesTypedWithoutExtension_data() {
    // On a file system that tells "a.zwp" from "a.ZWP". The dialogs once added "ZWP" to a
    // name typed without an extension, and the profiles saved then are still about.
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("typed");
    // Two rows, a lower-case and an upper-case extension on disk, each reached by typing the bare
    // name.
    QTest::newRow("lower case, as saved now") << "p_good.zwp"
                                              << "p_good";
    QTest::newRow("upper case, as saved before") << "p_old.ZWP"
                                                 << "p_old";
}

void OptionWindowsTest::profileNamesTypedWithoutExtension() {
    QFETCH(QString, onDisk);
    QFETCH(QString, typed);
    Parts parts;
    // Each value is its field's maximum from the range table, so a successful load cannot be
    // mistaken for the boxes' own defaults.
    const Requirements hard{8, 25, 180, 30, 20, 30, 20};
    writeAll(parts.dir.filePath(onDisk), encodeRequirements(hard));

    // The requirements dialog's "Profil laden".
    RequirementsDialog dialog(parts.services);
    DialogSeen seen;
    QString shown;
    chooseInNextFileDialog(parts.dir.filePath(typed), &seen);
    // Records and closes any message box, such as a failed load, so a missing file shows up as
    // non-empty text instead of a blocked test; it is cancelled after the load so it cannot catch
    // a later box.
    const ModalWait box = whenModal<QMessageBox>([&shown](QMessageBox* message) {
        shown = message->text();
        message->button(QMessageBox::Ok)->click();
    });
    dialog.loadButton->click();
    box.cancel();
    QVERIFY2(shown.isEmpty(), qPrintable(shown));
    for (int i = 0; i < kRequirementCount; ++i)
        QCOMPARE(dialog.requirementBoxes[i]->value(), hard.*kRequirementFields[i]);

    // The preferences' "…" keeps the name of the file that is there, for the next start.
    PreferencesDialog prefs(parts.services);
    chooseInNextFileDialog(parts.dir.filePath(typed), &seen);
    prefs.chooseProfileButton->click();
    // The field holds the file that exists, with its own case, not the name as typed.
    QCOMPARE(prefs.profileFile->text(), parts.dir.filePath(onDisk));
}

void OptionWindowsTest::preferencesOfTwoCopiesKeepEachOthersChanges() {
    // Two copies of the game with their preferences open at once: each OK writes what its own
    // window changed, and the other's change stays.
    Parts parts;
    writeAll(parts.state.SettingsPath,
             "[MM_Settings]\nSFX=0\nOlga=1\nNarrations=0\n[Eigenes]\nWert=7\n");
    // Both dialogs read the file before either writes, so the second starts from a view without
    // the first one's change.
    PreferencesDialog first(parts.services), second(parts.services);
    first.soundEffects->setChecked(true);
    first.okButton->click();
    QVERIFY(first.isHidden());
    // SFX was 0 in the file; the first OK has set it.
    QVERIFY(readStartSettings(parts.state.SettingsPath).soundEffects);
    second.shortIntros->setChecked(true);
    second.loadProfileAtStart->setChecked(true);
    second.profileFile->setText(parts.dir.filePath("start.zwp"));
    second.okButton->click();
    QVERIFY(second.isHidden());
    QCOMPARE(readStartSettings(parts.state.SettingsPath),
             (StartSettings{true, true, true, true, parts.dir.filePath("start.zwp")}));
    QVERIFY(readAll(parts.state.SettingsPath).contains("[Eigenes]\nWert=7\n"));
}

void OptionWindowsTest::fileDialogsOfAnInstalledCopy() {
    // An installed copy keeps its files in the user's hidden data folder. Its file dialogs open
    // in the user's documents instead, and then where the player last took a file from.
    Parts parts;
    QTemporaryDir documents, elsewhere;
    // File dialogs now open in the temporary documents folder; the scope guard resets this when
    // the test ends, failed checks included.
    openFileDialogsInDocuments(documents.path());
    const auto back = qScopeGuard([] { openFileDialogsInDocuments(QString()); });
    writeAll(parts.state.SettingsPath, "[MM_Settings]\nSFX=0\n");

    RequirementsDialog dialog(parts.services);
    DialogSeen seen;
    chooseInNextFileDialog(QDir(elsewhere.path()).filePath("schwer"), &seen);
    dialog.saveButton->click();
    // The first dialog opens in the documents folder even though the file is saved elsewhere.
    QCOMPARE(seen.directory, documents.path());
    QVERIFY(QFile::exists(QDir(elsewhere.path()).filePath("schwer.zwp")));
    chooseInNextFileDialog(QString(), &seen);
    dialog.loadButton->click();
    // After the save, the next dialog opens where the last file went.
    QCOMPARE(seen.directory, elsewhere.path());
    // Kept in the settings file, for the next start and the other dialogs; the rest stays.
    QCOMPARE(readAll(parts.state.SettingsPath),
             "[MM_Settings]\nSFX=0\n[Dialogs]\nLastFolder=" + elsewhere.path().toUtf8() + '\n');
    PreferencesDialog prefs(parts.services);
    chooseInNextFileDialog(QString(), &seen);
    prefs.chooseProfileButton->click();
    // The preferences dialog reads the same remembered folder from the settings file.
    QCOMPARE(seen.directory, elsewhere.path());
    // A folder that has gone since: the documents again.
    QVERIFY(elsewhere.remove());
    chooseInNextFileDialog(QString(), &seen);
    prefs.chooseProfileButton->click();
    QCOMPARE(seen.directory, documents.path());
}

void OptionWindowsTest::helpOpensOnF1AndClosesWithTheBoard() {
    BoardRig rig;
    rig.state.FirstActivation = false;
    // F1 opens help and F2 the credits, both as shortcuts on the board's menu items.
    QCOMPARE(rig.board.helpItem->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(rig.board.creditsItem->shortcut(), QKeySequence(Qt::Key_F2));
    rig.board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.board));
    QTest::keyClick(&rig.board, Qt::Key_F1);
    auto* help = qobject_cast<HelpViewer*>(rig.board.helpViewer());
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Zwiebeltanz – Hilfe"));
    QCOMPARE(help->browser->source(), QUrl(HelpViewer::kContents));
    QVERIFY(help->browser->toPlainText().contains(QStringLiteral("Inhalt")));
    QVERIFY(findAccessible(help, "Hilfetext"));

    // Closing the board asks a question; answering Yes lets it close, and the help window must
    // close along with it.
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    rig.board.close();
    QVERIFY(!help->isVisible());
}

void OptionWindowsTest::helpFitsOnTheScreen() {
    BoardRig rig;
    rig.state.FirstActivation = false;
    rig.board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.board));
    QTest::keyClick(&rig.board, Qt::Key_F1);
    QWidget* help = rig.board.helpViewer();
    QVERIFY(help && QTest::qWaitForWindowExposed(help));
    // The available geometry leaves out the screen's reserved areas, and the whole frame, title
    // bar included, must fit inside it.
    const QRect screen = help->screen()->availableGeometry();
    QVERIFY2(screen.contains(help->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(help->frameGeometry().width())
                            .arg(help->frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    rig.board.close();
}

void OptionWindowsTest::helpFitsOnTheSmallestScreen() {
    // The test above once more on a screen of 800 x 600, the least the game starts on, with
    // window frames.
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The offscreen platform reads this file: a single 800 x 600 screen at 96 dpi with window
    // frame margins turned on.
    config.write(R"({"windowFrameMargins": true, "screens": [{"name": "small", "x": 0, "y": 0,
                 "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96,
                 "dpr": 1}]})");
    config.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The platform plugin and its config file are chosen through the environment, since this
    // process already has its own screen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + config.fileName());
    child.setProcessEnvironment(env);
    // Runs this same test binary with only that one slot, so the child checks the help window on
    // the small screen.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("helpFitsOnTheScreen")});
    QVERIFY(child.waitForFinished(60000));
    // On failure the child's output, with the failing check, becomes the message.
    QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
}

void OptionWindowsTest::helpPagesLinkOnlyToPagesThatExist() {
    // Captures an href or src target up to a quote or "#", so anchors are dropped: "a.html#x"
    // gives "a.html".
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#]+)"));
#ifdef ZW_PROGRAM_RESOURCES
    // Picture resources are mounted only when the build provides them; otherwise picture links are
    // skipped below.
    const auto pictures = mountProgramResources(QStringLiteral(ZW_PROGRAM_RESOURCES));
    QVERIFY(pictures);
    HelpViewer viewer(nullptr);
#endif
    int pages = 0;
    QDirIterator it(QStringLiteral(":/help"));
    while (it.hasNext()) {
        const QString page = it.next();
        ++pages;
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        QVERIFY2(html.contains(QStringLiteral("<h1>")), qPrintable(page));
        for (auto m = link.globalMatch(html); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.startsWith(QStringLiteral("qrc:/pics/"))) {
#ifdef ZW_PROGRAM_RESOURCES
                // mid(3) removes "qrc" and leaves the resource path ":/pics/…" for the file check.
                QVERIFY2(QFile::exists(target.mid(3)), qPrintable(page + " -> " + target));
                // Shown as a picture by the help window, whatever form the file keeps it in.
                const QVariant shown =
                    viewer.browser->loadResource(QTextDocument::ImageResource, QUrl(target));
                QImage picture = shown.value<QImage>();
                // loadResource may hand back an image or raw bytes; bytes are decoded, and either
                // way a picture must result.
                if (picture.isNull()) picture = QImage::fromData(shown.toByteArray());
                QVERIFY2(!picture.isNull(), qPrintable(page + " shows no picture " + target));
#endif
                continue;
            }
            // Every other link has to name a file under the help resources.
            QVERIFY2(QFile::exists(QStringLiteral(":/help/") + target),
                     qPrintable(page + " -> " + target));
        }
    }
    // At least ten pages, so an empty or unmounted help tree fails instead of passing with nothing
    // checked.
    QVERIFY(pages >= 10);
}

QTEST_MAIN(OptionWindowsTest)
#include "tst_optionwindows.moc"
