// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreferencesDialog.h"

#include "rules/files/Profile.h"

#include <QLabel>

namespace zw {

// A 420 by 252 window in purple with white text; state_ is kept for the settings path and for the
// file dialog's use.
PreferencesDialog::PreferencesDialog(Services& services, QWidget* parent)
    : OptionDialog(parent, QStringLiteral("Präferenzen"), QSize(420, 252), QColor(128, 0, 128),
                   Qt::white),
      state_(services.state) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    heading(QStringLiteral("Präferenzen"), 40, 35);
    explanation(QStringLiteral("Hier können Sie bestimmte Einstellungen festlegen, mit denen das "
                               "Programm prinzipiell\r\nstarten soll.\r\nSomit brauchen Sie nicht "
                               "jedesmal in den Menüs bestimmte Optionen zu ändern, bevor \r\nSie "
                               "ein Spiel beginnen möchten."),
                QRect(0, 40, 420, 56));

    // Two 201-wide groups side by side, at x 0 and x 216, each holding rows 24 pixels apart.
    QGroupBox* media = group(QStringLiteral("GroupBox1"), QStringLiteral("Multimedia-Elemente"),
                             QRect(0, 104, 201, 105));
    soundEffects = checkBox(media, QStringLiteral("cb1"), QStringLiteral("Soundeffekte"),
                            QRect(8, 24, 121, 17));
    olgaComments = checkBox(media, QStringLiteral("cb2"), QStringLiteral("Olga's Kommentare"),
                            QRect(8, 48, 121, 17));
    shortIntros = checkBox(media, QStringLiteral("cb3"), QStringLiteral("Kurzeinführungen"),
                           QRect(8, 72, 121, 17));

    QGroupBox* start = group(QStringLiteral("GroupBox2"), QStringLiteral("Startprofil"),
                             QRect(216, 104, 201, 105));
    loadProfileAtStart =
        checkBox(start, QStringLiteral("cb4"), QStringLiteral("Profil automatisch laden"),
                 QRect(8, 24, 185, 17));
    QLabel* name = label(start, QStringLiteral("Label3"), QStringLiteral("Dateiname:"), {28, 56});
    profileFile = new QLineEdit(start);
    profileFile->setObjectName(QStringLiteral("prof"));
    // The field is 165 - 22 = 143 wide, covering x 28 to 170; the 21-wide button starts at 28 +
    // 165 - 21 = 172, so one pixel separates them and the pair ends at 193, level with the check
    // box above (8 + 185).
    profileFile->setGeometry(28, 72, 165 - 22, 21);
    profileFile->setFont(gameFont({.pixels = 11}));
    profileFile->setAccessibleName(QStringLiteral("Dateiname"));
    name->setBuddy(profileFile);
    chooseProfileButton = new QToolButton(start);
    chooseProfileButton->setObjectName(QStringLiteral("profBrowse"));
    chooseProfileButton->setGeometry(28 + 165 - 21, 72, 21, 21);
    chooseProfileButton->setText(QStringLiteral("…"));
    chooseProfileButton->setAccessibleName(QStringLiteral("Startprofil auswählen"));
    // The button shows only "…", so the tooltip repeats the accessible name, and sighted users get
    // the same words a screen reader speaks.
    chooseProfileButton->setToolTip(chooseProfileButton->accessibleName());
    connect(chooseProfileButton, &QToolButton::clicked, this, &PreferencesDialog::chooseProfile);

    okButton = makeOkButton(QStringLiteral("BitBtn1"), QRect(113, 216, 89, 25));
    cancelButton = makeCancelButton(QStringLiteral("BitBtn2"), QRect(217, 216, 89, 25));
    // makeOkButton leaves OK unconnected, so it is wired here; Cancel was already wired by
    // makeCancelButton.
    connect(okButton, &QPushButton::clicked, this, &PreferencesDialog::saveAndClose);

    // A file that cannot be read is said at once; its OK would not overwrite it either.
    QString unreadable;
    // opened_ serves twice: it fills the widgets below, and it is the baseline writeStartSettings
    // compares against on OK. The error box is parented to `parent`, since this window is not
    // shown yet.
    opened_ = readStartSettings(state_.SettingsPath, &unreadable);
    if (!unreadable.isEmpty()) Boxes::error(parent, unreadable);
    soundEffects->setChecked(opened_.soundEffects);
    olgaComments->setChecked(opened_.olgaComments);
    shortIntros->setChecked(opened_.shortIntros);
    loadProfileAtStart->setChecked(opened_.preload);
    profileFile->setText(opened_.profileFile);
}

// A fresh snapshot of the five widgets each time it is called; it holds no state of its own.
StartSettings PreferencesDialog::shown() const {
    return StartSettings{.soundEffects = soundEffects->isChecked(),
                         .olgaComments = olgaComments->isChecked(),
                         .shortIntros = shortIntros->isChecked(),
                         .preload = loadProfileAtStart->isChecked(),
                         .profileFile = profileFile->text()};
}

void PreferencesDialog::saveAndClose() {
    QString failure;
    // Another copy of the game may have written the file since this window read it: what this
    // window changed goes in, and that copy's changes stay.
    if (!writeStartSettings(state_.SettingsPath, opened_, shown(), &failure)) {
        // The file is as it was; the window stays open, so nothing typed is lost.
        Boxes::error(this, failure);
        return;
    }
    // finish() runs only after a successful write, so a failed save never closes the window.
    finish();
}

void PreferencesDialog::chooseProfile() {
    // An empty name means the file dialog was cancelled, and the field keeps its text.
    const QString file = chooseGameFile(this, state_, profileFiles(FileChoice::Open));
    // The name of the file that is there, "….ZWP" of old for a name typed without extension.
    if (!file.isEmpty()) profileFile->setText(foundProfile(file));
}

}  // namespace zw
