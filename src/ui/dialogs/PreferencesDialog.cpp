// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreferencesDialog.h"

#include "rules/files/StartSettings.h"

#include <QLabel>

namespace zw {

PreferencesDialog::PreferencesDialog(Services& services, QWidget* parent)
    : OptionDialog(parent, QStringLiteral("Präferenzen"), QSize(420, 252), QColor(128, 0, 128),
                   Qt::white),
      settingsPath_(services.state.SettingsPath),
      programDir_(services.state.ProgramDir) {
    setObjectName(QStringLiteral("PreferencesDialog"));
    heading(QStringLiteral("Präferenzen"), 40, 35);
    explanation(QStringLiteral("Hier können Sie bestimmte Einstellungen festlegen, mit denen das "
                               "Programm prinzipiell\r\nstarten soll.\r\nSomit brauchen Sie nicht "
                               "jedesmal in den Menüs bestimmte Optionen zu ändern, bevor \r\nSie "
                               "ein Spiel beginnen möchten."),
                QRect(0, 40, 420, 56));

    QGroupBox* media = group(QStringLiteral("GroupBox1"), QStringLiteral("Multimedia-Elemente"),
                             QRect(0, 104, 201, 105));
    cb1 = checkBox(media, QStringLiteral("cb1"), QStringLiteral("Soundeffekte"),
                   QRect(8, 24, 121, 17));
    cb2 = checkBox(media, QStringLiteral("cb2"), QStringLiteral("Olga's Kommentare"),
                   QRect(8, 48, 121, 17));
    cb3 = checkBox(media, QStringLiteral("cb3"), QStringLiteral("Kurzeinführungen"),
                   QRect(8, 72, 121, 17));

    QGroupBox* start = group(QStringLiteral("GroupBox2"), QStringLiteral("Startprofil"),
                             QRect(216, 104, 201, 105));
    cb4 = checkBox(start, QStringLiteral("cb4"), QStringLiteral("Profil automatisch laden"),
                   QRect(8, 24, 185, 17));
    QLabel* name = label(start, QStringLiteral("Label3"), QStringLiteral("Dateiname:"), {28, 56});
    prof = new QLineEdit(start);
    prof->setObjectName(QStringLiteral("prof"));
    prof->setGeometry(28, 72, 165 - 22, 21);
    prof->setFont(gameFont({.pixels = 11}));
    prof->setAccessibleName(QStringLiteral("Dateiname"));
    name->setBuddy(prof);
    profBrowse = new QToolButton(start);
    profBrowse->setObjectName(QStringLiteral("profBrowse"));
    profBrowse->setGeometry(28 + 165 - 21, 72, 21, 21);
    profBrowse->setText(QStringLiteral("…"));
    profBrowse->setAccessibleName(QStringLiteral("Startprofil auswählen"));
    profBrowse->setToolTip(profBrowse->accessibleName());
    connect(profBrowse, &QToolButton::clicked, this, &PreferencesDialog::browseClick);

    BitBtn1 = okButton(QStringLiteral("BitBtn1"), QRect(113, 216, 89, 25));
    BitBtn2 = cancelButton(QStringLiteral("BitBtn2"), QRect(217, 216, 89, 25));
    connect(BitBtn1, &QPushButton::clicked, this, &PreferencesDialog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &PreferencesDialog::BitBtn2Click);

    // A file that cannot be read is said at once; its OK would not overwrite it either.
    QString unreadable;
    const StartSettings s = readStartSettings(settingsPath_, &unreadable);
    if (!unreadable.isEmpty()) Boxes::error(parent, unreadable);
    cb1->setChecked(s.soundEffects);
    cb2->setChecked(s.olgaComments);
    cb3->setChecked(s.shortIntros);
    cb4->setChecked(s.preload);
    prof->setText(s.profileFile);
}

StartSettings PreferencesDialog::shown() const {
    return StartSettings{.soundEffects = cb1->isChecked(),
                         .olgaComments = cb2->isChecked(),
                         .shortIntros = cb3->isChecked(),
                         .preload = cb4->isChecked(),
                         .profileFile = prof->text()};
}

void PreferencesDialog::BitBtn1Click() {
    QString failure;
    if (!writeStartSettings(settingsPath_, shown(), &failure)) {
        // The file is as it was; the window stays open, so nothing typed is lost.
        Boxes::error(this, failure);
        return;
    }
    finish();
}

void PreferencesDialog::BitBtn2Click() {
    finish();
}

void PreferencesDialog::browseClick() {
    const QString file = chooseFile(this, programDir_, profileFiles(FileChoice::Open));
    if (!file.isEmpty()) prof->setText(file);
}

}  // namespace zw
