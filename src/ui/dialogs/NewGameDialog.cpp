// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewGameDialog.h"

namespace zw {

namespace {
// The top edges of the four tick boxes. Each name field sits 24 pixels below its box, so 80 goes
// with 104 and 256 with 280.
constexpr int kBoxTop[4] = {80, 136, 192, 256};
constexpr int kEditTop[4] = {104, 160, 216, 280};
}  // namespace

// confirm_ receives the ticks and the names when a game starts. The dialog itself changes no game
// state.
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

    // The translucent black lets the planks show through the name fields.
    const QString editStyle = QStringLiteral(
        "QLineEdit { color: yellow; background: rgba(0,0,0,90); border: 2px inset #5a3a1a; }");
    QWidget* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        takesPart[i] = makeCheckBox(
            this, QStringLiteral("cb") + n, QStringLiteral("Spieler ") + n,
            QRect(8, kBoxTop[i], 105, 17),
            {.pixels = 11, .bold = true, .family = QStringLiteral("MS Sans Serif")}, Qt::white);
        // The box is ticked before toggled is connected, so updateStartButton does not run while
        // startButton is still unmade. With all four ticked, the button starts enabled.
        takesPart[i]->setChecked(true);
        // Every change counts, not only a click: a screen reader ticks a box without one.
        connect(takesPart[i], &QCheckBox::toggled, this, &NewGameDialog::updateStartButton);

        playerName[i] = new QLineEdit(QStringLiteral("Spieler ") + n, this);
        playerName[i]->setObjectName(QStringLiteral("e") + n);
        playerName[i]->setAccessibleName(QStringLiteral("Name Spieler ") + n);
        playerName[i]->setGeometry(26, kEditTop[i], 153, 21);
        playerName[i]->setFont(
            gameFont({.pixels = 11, .bold = true, .family = QStringLiteral("MS Sans Serif")}));
        playerName[i]->setStyleSheet(editStyle);
        // 32767 characters, the same limit QLineEdit has by default.
        playerName[i]->setMaxLength(32767);

        // Tab runs box 1, name 1, box 2, name 2 and so on, so each name follows its own box.
        if (previous) setTabOrder(previous, takesPart[i]);
        setTabOrder(takesPart[i], playerName[i]);
        previous = playerName[i];
    }

    const QString buttonStyle = QStringLiteral(
        "QPushButton { color: white; background: rgba(0,0,0,50); border: 1px solid "
        "rgba(255,255,255,110); border-radius: 3px; }"
        "QPushButton:hover { background: rgba(255,255,255,40); }"
        "QPushButton:disabled { color: rgba(255,255,255,90); }");
    startButton = new QPushButton(QStringLiteral("Los geht's"), this);
    startButton->setObjectName(QStringLiteral("b1"));
    startButton->setGeometry(224, 216, 105, 25);
    cancelButton = new QPushButton(QStringLiteral("Doch nicht..."), this);
    cancelButton->setObjectName(QStringLiteral("b2"));
    cancelButton->setGeometry(224, 256, 105, 25);
    for (QPushButton* b : {startButton, cancelButton}) {
        b->setFont(gameFont({.pixels = 16, .bold = true}));
        b->setStyleSheet(buttonStyle);
        b->setAutoDefault(true);  // Enter presses the focused button, else "Los geht's"
    }
    makeMainButton(startButton);
    connect(startButton, &QPushButton::clicked, this, &NewGameDialog::startGame);
    connect(cancelButton, &QPushButton::clicked, this, &NewGameDialog::cancel);
}

// The number of ticked boxes, 0 to 4.
int NewGameDialog::playersTakingPart() const {
    int count = 0;
    for (const QCheckBox* box : takesPart) count += box->isChecked() ? 1 : 0;
    return count;
}

// Two players are the fewest for a game. Unticking down to one disables "Los geht's", and ticking
// a second one enables it again.
void NewGameDialog::updateStartButton() {
    startButton->setEnabled(playersTakingPart() >= 2);
}

void NewGameDialog::startGame() {
    // A game needs two players, however the button was pressed.
    if (playersTakingPart() < 2) return;
    // Both arrays keep slot order 1 to 4, unticked slots included, so each name arrives beside its
    // tick, and an unticked player's name is passed as well.
    std::array<bool, 4> ticked;
    std::array<QString, 4> names;
    for (int i = 0; i < 4; ++i) {
        ticked[std::size_t(i)] = takesPart[i]->isChecked();
        names[std::size_t(i)] = playerName[i]->text();
    }
    // confirm_ runs while the fields still hold their values, and the dialog closes whatever
    // confirm_ does.
    confirm_(ticked, names);
    finish();
}

// Cancelling closes without calling confirm_, so nothing of a new game is passed on.
void NewGameDialog::cancel() {
    finish();
}

}  // namespace zw
