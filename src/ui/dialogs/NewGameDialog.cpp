// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewGameDialog.h"

namespace zw {

namespace {
constexpr int kBoxTop[4] = {80, 136, 192, 256};
constexpr int kEditTop[4] = {104, 160, 216, 280};
}  // namespace

NewGameDialog::NewGameDialog(QWidget* parent, Confirm confirm)
    : GameDialog(parent, QStringLiteral("Neues Spiel"), QSize(341, 311), Centre::Parent),
      confirm_(std::move(confirm)) {
    setObjectName(QStringLiteral("NewGameDialog"));
    setTiledBackground(gamePicture(QStringLiteral("planks.png")));

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Neues Spiel:"), QRect(8, 8, 97, 19),
              {.pixels = 16, .bold = true, .underline = true}, Qt::white);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Markieren Sie hier die Platzhalter für die Spieler und tragen Sie "
                             "auf\r\nWunsch deren Namen ein.\r\nDanach kann's auch schon "
                             "losgehen..."),
              QRect(8, 32, 330, 39), {.pixels = 11, .family = QStringLiteral("MS Sans Serif")},
              Qt::white);

    const QString editStyle = QStringLiteral(
        "QLineEdit { color: yellow; background: rgba(0,0,0,90); border: 2px inset #5a3a1a; }");
    QWidget* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        cb[i] = makeCheckBox(
            this, QStringLiteral("cb") + n, QStringLiteral("Spieler ") + n,
            QRect(8, kBoxTop[i], 105, 17),
            {.pixels = 11, .bold = true, .family = QStringLiteral("MS Sans Serif")}, Qt::white);
        cb[i]->setChecked(true);
        // Every change counts, not only a click: a screen reader ticks a box without one.
        connect(cb[i], &QCheckBox::toggled, this, &NewGameDialog::cb1Click);

        e[i] = new QLineEdit(QStringLiteral("Spieler ") + n, this);
        e[i]->setObjectName(QStringLiteral("e") + n);
        e[i]->setAccessibleName(QStringLiteral("Name Spieler ") + n);
        e[i]->setGeometry(26, kEditTop[i], 153, 21);
        e[i]->setFont(
            gameFont({.pixels = 11, .bold = true, .family = QStringLiteral("MS Sans Serif")}));
        e[i]->setStyleSheet(editStyle);
        e[i]->setMaxLength(32767);

        if (previous) setTabOrder(previous, cb[i]);
        setTabOrder(cb[i], e[i]);
        previous = e[i];
    }

    const QString buttonStyle = QStringLiteral(
        "QPushButton { color: white; background: rgba(0,0,0,50); border: 1px solid "
        "rgba(255,255,255,110); border-radius: 3px; }"
        "QPushButton:hover { background: rgba(255,255,255,40); }"
        "QPushButton:disabled { color: rgba(255,255,255,90); }");
    b1 = new QPushButton(QStringLiteral("Los geht's"), this);
    b1->setObjectName(QStringLiteral("b1"));
    b1->setGeometry(224, 216, 105, 25);
    b2 = new QPushButton(QStringLiteral("Doch nicht..."), this);
    b2->setObjectName(QStringLiteral("b2"));
    b2->setGeometry(224, 256, 105, 25);
    for (QPushButton* b : {b1, b2}) {
        b->setFont(gameFont({.pixels = 16, .bold = true}));
        b->setStyleSheet(buttonStyle);
        b->setAutoDefault(true);  // Enter presses the focused button, else "Los geht's"
    }
    makeMainButton(b1);
    connect(b1, &QPushButton::clicked, this, &NewGameDialog::b1Click);
    connect(b2, &QPushButton::clicked, this, &NewGameDialog::b2Click);
}

int NewGameDialog::CBChecked() const {
    int count = 0;
    for (const QCheckBox* box : cb) count += box->isChecked() ? 1 : 0;
    return count;
}

void NewGameDialog::cb1Click() {
    b1->setEnabled(CBChecked() >= 2);
}

void NewGameDialog::b1Click() {
    if (CBChecked() < 2) return;  // a game needs two players, however the button was pressed
    std::array<bool, 4> ticked;
    std::array<QString, 4> names;
    for (int i = 0; i < 4; ++i) {
        ticked[std::size_t(i)] = cb[i]->isChecked();
        names[std::size_t(i)] = e[i]->text();
    }
    confirm_(ticked, names);
    finish();
}

void NewGameDialog::b2Click() {
    finish();
}

}  // namespace zw
