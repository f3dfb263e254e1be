// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's file dialogs and message boxes answered as a player answers them.

#include "support/ModalWindows.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace zw::test {

// What a file dialog showed.
struct DialogSeen {
    QString title, directory, filters, suffix;
    bool save = false, asksBeforeOverwriting = false;
};

// Answers the next file dialog with file (typed into its name field, in its folder), after
// noting what it showed; an empty file cancels it.
inline void chooseInNextFileDialog(const QString& file, DialogSeen* seen) {
    whenModal<QFileDialog>([file, seen](QFileDialog* dialog) {
        seen->title = dialog->windowTitle();
        seen->directory = dialog->directory().path();
        seen->filters = dialog->nameFilters().join(u'|');
        seen->suffix = dialog->defaultSuffix();
        seen->save = dialog->acceptMode() == QFileDialog::AcceptSave;
        seen->asksBeforeOverwriting = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as the player does. selectFile() would not do: once the
        // dialog is active and the name field has the focus, it leaves the field alone, and
        // accepting an empty name only opens the folder again.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY2(name, "the file dialog has no name field");
        dialog->setDirectory(QFileInfo(file).absolutePath());
        name->setText(QFileInfo(file).fileName());
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
        QVERIFY2(!dialog->isVisible(),
                 qPrintable("the file dialog did not take " + file + ", it chose " +
                            dialog->selectedFiles().join(u',')));
    });
}

// Notes the text of the next message box and presses its OK.
inline void answerMessage(QString* text) {
    whenModal<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace zw::test
