// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/kit/WindowKit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace zw {

// The file dialogs for profiles: "Anforderungsprofile (*.zwp)", extension "zwp" (the lower case
// of the help and of the saved games' "zws"; readers find an older "ZWP" as well).
FileChoice profileFiles(FileChoice::Kind kind, const QString& title = {});

// The look the dialogs of the options menu share: a colour fading to black, a heading and an
// explanation in one colour, framed groups, and the platform's OK and Cancel buttons. Unlike
// the game's other windows they have a Cancel button, so Escape cancels.
class OptionDialog : public GameDialog {
    Q_OBJECT
  public:
    OptionDialog(QWidget* parent, const QString& caption, QSize client, const QColor& gradient,
                 const QColor& text);

    // "Abbrechen", and Escape: closes and changes nothing.
    void cancel() { finish(); }

  protected:
    void reject() override { cancel(); }
    void paintEvent(QPaintEvent* event) override;

    void heading(const QString& text, int height, int pixels);
    void explanation(const QString& text, const QRect& rect);
    QGroupBox* group(const QString& name, const QString& title, const QRect& rect);
    QLabel* label(QWidget* parent, const QString& name, const QString& text, QPoint at);
    // A plain button; OK and Cancel take the platform's caption and glyph.
    QPushButton* makeButton(const QString& name, const QString& caption, const QRect& rect);
    QPushButton* makeOkButton(const QString& name, const QRect& rect);
    // Its click cancels.
    QPushButton* makeCancelButton(const QString& name, const QRect& rect);
    // A check box in the dialogs' colour, with the game's flat box.
    QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text,
                        const QRect& rect);

  private:
    QColor gradient_;
    QColor text_;
};

}  // namespace zw
