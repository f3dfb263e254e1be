// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The questions of a highscore entry answered from a script, each one noted in order.

#include "Fakes.h"
#include "rules/files/HighscoreFile.h"

namespace zw::test {

class ScriptedPrompts : public HighscorePrompts {
  public:
    explicit ScriptedPrompts(Transcript* transcript = nullptr) : t_(transcript) {}

    // What is typed into each input box, in order; a null text (or none left) is Abbrechen.
    QStringList typed;
    // The answers to "... übernehmen?", in order; none left answers Ja.
    QList<bool> answers;

    QStringList proposals;  // the text each input box proposed
    QStringList questions;
    QStringList errors;

    QString askName(const QString& proposed) override {
        proposals << proposed;
        const QString text = typed.isEmpty() ? QString() : typed.takeFirst();
        const QString answer = text.isNull() ? proposed : text;
        note(QStringLiteral("ask %1 -> %2").arg(proposed, text.isNull() ? "Abbrechen" : answer));
        return answer;
    }
    bool confirmName(const QString& question) override {
        questions << question;
        const bool yes = answers.isEmpty() ? true : answers.takeFirst();
        note(QStringLiteral("question %1 -> %2").arg(question, yes ? "Ja" : "Nein"));
        return yes;
    }
    void reportFileError(const QString& text) override {
        errors << text;
        note(QStringLiteral("file error ") + text);
    }

  private:
    void note(const QString& line) {
        if (t_) t_->add(line);
    }
    Transcript* t_;
};

}  // namespace zw::test
