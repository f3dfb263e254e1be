// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardWindow.h"

#include "DropOutWindow.h"
#include "FieldTable.h"
#include "IntroWindow.h"
#include "OutcomePopup.h"
#include "WinnerWindow.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/dialogs/OptionDialog.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/kit/Accessibility.h"
#include "ui/kit/WindowKit.h"
#include "ui/minigames/DuelResultDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <future>
#include <utility>

namespace zw {

namespace {

// Size of the board panel alone; the window adds the menu bar's height to it when it fixes its own
// size.
constexpr QSize kClient(700, 525);
// Names are red by default, lime for the player to move and blue for one who sits out; the
// clothing counters are lit yellow, or red after setClothesRed(slot, true).
const QColor kRed(255, 0, 0), kLime(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0);
// Top edges of each row's controls, indexed by slot minus one: slot 3 uses index 2, so its name
// sits at 320, its points at 344 and its number label at 352.
constexpr int kNameTop[4] = {160, 240, 320, 400};
constexpr int kPointsTop[4] = {184, 264, 344, 424};
constexpr int kNumberTop[4] = {184, 264, 352, 424};
// 124 pixels: the width handed to showName, within which a caption is shortened.
constexpr int kNameWidth = 604 - 480;  // from the name to the right edge of its black pane
// Both the accessible state of the slot to move and the marker describeTurn searches for, so the
// two always agree.
constexpr QLatin1String kToMove("am Zug");

// The board picture with the wooden slot frame on it; every control lies on this panel.
class BoardPanel : public QWidget {
  public:
    // firstFrame runs once, right after the board's first frame has been painted.
    BoardPanel(QWidget* parent, std::function<void()> firstFrame)
        : QWidget(parent), firstFrame_(std::move(firstFrame)) {
        setObjectName(QStringLiteral("LMDBackPanel1"));
        setFixedSize(kClient);
        setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers it all: no background first
    }
    // Converts on the window thread; decodeBoardPictures has already marked opaque pictures as
    // such, so this conversion need not inspect every pixel.
    void setPictures(QImage board, QImage frame) {
        board_ = QPixmap::fromImage(std::move(board));
        frame_ = QPixmap::fromImage(std::move(frame));
    }

  protected:
    // Until setPictures has run, a plain dark red fill stands in for the board so that the opaque
    // panel never shows stale pixels.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (board_.isNull())
            p.fillRect(rect(), QColor(90, 20, 30));
        else
            p.drawPixmap(0, 0, board_);
        p.drawPixmap(448, 112, frame_);
        // The callback is swapped for nullptr so that it runs after the first paint only, and it
        // is queued with a zero timer so that it runs after this paint has returned rather than
        // inside it.
        if (firstFrame_) QTimer::singleShot(0, this, std::exchange(firstFrame_, nullptr));
    }

  private:
    QPixmap board_, frame_;
    std::function<void()> firstFrame_;
};

// A menu command that asks or opens a window while the bottle spins holds the spin, so that
// the round cannot start underneath the command's window (its box saying that the command
// must wait for the round included).
class SpinHold {
  public:
    // held_ records whether the bottle was spinning when the command began, so the destructor
    // resumes only a spin it held and never starts an idle bottle.
    explicit SpinHold(FrameAnimation* bottle) : bottle_(bottle), held_(bottle->isRunning()) {
        if (held_) bottle_->hold();
    }
    ~SpinHold() {
        if (held_) bottle_->resume();
    }
    // A copy would call resume a second time for a single hold.
    SpinHold(const SpinHold&) = delete;
    SpinHold& operator=(const SpinHold&) = delete;

  private:
    FrameAnimation* bottle_;
    bool held_;
};

// A picture without a see-through pixel says so, on the thread that unpacked it: Qt would
// otherwise look at every pixel on the window thread when the picture becomes a pixmap.
QImage markedOpaque(QImage picture) {
    // The rows are read as 32-bit pixels, so the picture must already be in a 32-bit format.
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb all = 0xffffffff;
        // ANDing every pixel of a row leaves alpha 255 only if each pixel is fully opaque; a row
        // with alphas 255 and 128 yields 128, and the picture is returned unchanged at that point.
        for (int x = 0; x < width; ++x) all &= row[x];
        if (qAlpha(all) != 255) return picture;
    }
    // Keeps the bytes and only changes the declared format; a picture with no rows also reaches
    // this point.
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

// The bottle's whole strip of frames, which it needs from its first turn on.
QImage wholeStrip(qreal ratio) {
    return gameImage(QStringLiteral("bottle.zpx"), ratio);
}

}  // namespace

// Runs off the window thread, either started by the caller or by the BoardWindow constructor; the
// three results follow the field order of BoardPictures.
BoardPictures decodeBoardPictures(qreal ratio) {
    // Packed pixels, already in the form a pixmap keeps them in: the window thread only adopts
    // them.
    auto decode = [ratio](const char* name) {
        return markedOpaque(gameImage(QString::fromLatin1(name), ratio));
    };
    return {decode("board.zpx"), decode("slotframe.zpx"), decode("bottle_rest.zpx")};
}

BoardWindow::BoardWindow(Services services, HighscoreBook& highscore, const QString& programDir,
                         std::future<BoardPictures> pictures)
    : services_(services), rules_(services, *this, highscore) {
    // With no future handed in, decoding starts here on another thread so that it overlaps with
    // buildBoard, buildMenu and the rules' start-up.
    if (!pictures.valid())
        pictures = std::async(std::launch::async, decodeBoardPictures, screenPixelRatio());
    setObjectName(QStringLiteral("BoardWindow"));
    setWindowTitle(QStringLiteral("Zwiebeltanz! V1.0"));
    setAccessibleName(windowTitle());
    // Nothing on the board takes the focus; a screen reader hears of the board's return after
    // a window through the focus the board takes then.
    focusWhenNoControlDoes(this);
    buildBoard();
    buildMenu();
    // The check marks are set again after the rules' start-up, so the menu shows the options as
    // they stand after it; the signal blockers in syncOptionChecks keep this from writing anything
    // back.
    rules_.startProgram(programDir);
    syncOptionChecks();
    // Waits for the decoding thread if it has not finished yet; an exception thrown while decoding
    // is rethrown here.
    BoardPictures decoded = pictures.get();
    // The cast holds because buildBoard installed a BoardPanel as the central widget.
    static_cast<BoardPanel*>(centralWidget())
        ->setPictures(std::move(decoded.board), std::move(decoded.frame));
    // Until takeWholeStrip runs, the bottle has only its resting frame.
    bottle->setStrip(QPixmap::fromImage(std::move(decoded.bottleAtRest)));
    // The panel keeps its fixed size, so the window adds the menu bar's height to the panel's
    // height.
    setFixedSize(kClient.width(), kClient.height() + menuBar()->sizeHint().height());
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void BoardWindow::buildBoard() {
    // Runs once, after the first paint; framePainted_ is set before boardShown so that later
    // activations reach boardShown through changeEvent as well.
    auto* panel = new BoardPanel(this, [this] {
        // Neither the icon nor the other faces are part of the first frame. The icon goes to
        // every window, the information window that opens next included.
        QGuiApplication::setWindowIcon(gameIcon());
        registerLaterGameFonts();
        // If a spin or a frame has already claimed the strip, takeWholeStrip has decoded it
        // synchronously, so no second decode is started.
        if (!stripTaken_)
            wholeStrip_ = std::async(std::launch::async, wholeStrip, screenPixelRatio());
        framePainted_ = true;
        rules_.boardShown();
    });
    setCentralWidget(panel);

    bottle = new FrameAnimation(QStringLiteral("act"), QSize(200, 200), panel);
    bottle->setAccessibleName(QStringLiteral("Flasche"));
    bottle->move(120, 208);
    bottle->setInterval(BoardRules::kFrameMs);
    bottle->setCursor(Qt::PointingHandCursor);
    // A quick double click on the event card closes it with the first click; the second must
    // not spin the bottle for the next player.
    bottle->setSecondPressOfDoubleClick(false);
    // Both the clicks and the end of a spin go to the rules, which decide what happens next.
    connect(bottle, &FrameAnimation::clicked, this, [this] { rules_.spinBottle(); });
    connect(bottle, &FrameAnimation::finished, this, [this] { rules_.bottleStopped(); });

    makeLabel(panel, QStringLiteral("Label1"),
              QStringLiteral("Das frivole Partyspiel für 2 bis 4 Personen"),
              QRect(360, 72, 335, 20), {.pixels = 16, .bold = true}, Qt::white);
    makeLabel(panel, QStringLiteral("Label2"), QStringLiteral("Ein Spiel mit Olga"),
              QRect(472, 92, 150, 13), {.pixels = 11, .bold = true}, Qt::white, Qt::AlignHCenter);
    makeLabel(panel, QStringLiteral("Label6"), QStringLiteral("Spielername/\r\nPunkte"),
              QRect(504, 124, 76, 26), {.pixels = 11, .bold = true}, Qt::white, Qt::AlignHCenter);
    makeLabel(panel, QStringLiteral("Label7"), QStringLiteral("Klamotten-\r\nfaktor"),
              QRect(616, 124, 61, 26), {.pixels = 11, .bold = true}, Qt::white, Qt::AlignHCenter);

    const LedCounter::Look points{.digits = 6,
                                  .lit = QColor(83, 83, 255),
                                  .unlit = QColor(0, 64, 128),
                                  .segment = QSize(9, 7)};
    const LedCounter::Look clothes{
        .digits = 1, .lit = kYellow, .unlit = Qt::black, .segment = QSize(22, 18), .stroke = 4};
    // slots_ is indexed by slot number from 1, while the position arrays use row = slot - 1; the
    // number labels continue the names after Label7, so slot 1 gets Label8.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QString n = QString::number(slot);
        const int row = slot - 1;
        makeLabel(panel, QStringLiteral("Label%1").arg(7 + slot), n + u'.',
                  QRect(452, kNumberTop[row], 22, 29), {.pixels = 24, .bold = true}, Qt::white);
        PlayerSlot& s = slots_[slot];
        s.name = makeLabel(panel, QStringLiteral("sn") + n, QStringLiteral("Spieler %1:").arg(n),
                           QRect(480, kNameTop[row], 55, 13),
                           {.pixels = 11,
                            .bold = true,
                            .underline = true,
                            .family = QStringLiteral("MS Sans Serif")},
                           kRed);
        // Fits the label to the default caption; setNameCaption fits it again to each new one.
        s.name->adjustSize();
        s.points = new LedCounter(QStringLiteral("sp") + n, points, panel);
        s.points->setGeometry(480, kPointsTop[row], 121, 30);
        s.clothes = new LedCounter(QStringLiteral("sk") + n, clothes, panel);
        s.clothes->setGeometry(624, kNameTop[row], 43, 64);
        // Until setNameCaption runs, the counters are named after the slot's default player name.
        nameCounters(slot, GameState::defaultName(slot));
    }
}

void BoardWindow::buildMenu() {
    auto item = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* spiel = bar->addMenu(QStringLiteral("&Spiel"));
    spiel->setObjectName(QStringLiteral("Spiel1"));
    newGameItem = item(spiel, "Neu1", QStringLiteral("&Neu"));
    abortGameItem = item(spiel, "Spielabbrechen1", QStringLiteral("Spiel abb&rechen"));
    showHighscoreItem = item(spiel, "Highscoreanzeigen1", QStringLiteral("&Highscore anzeigen"));
    separator(spiel, "N7");
    saveGameItem = item(spiel, "Spielstandspeichern1", QStringLiteral("Spielstand &speichern"));
    restoreGameItem =
        item(spiel, "Spielstandwiederherstellen1", QStringLiteral("Spielstand &wiederherstellen"));
    separator(spiel, "N5");
    loadProfileItem = item(spiel, "Profilladen1", QStringLiteral("Profil &laden"));
    separator(spiel, "N1");
    quitItem = item(spiel, "Beenden1", QStringLiteral("Beenden"));

    QMenu* optionen = bar->addMenu(QStringLiteral("&Optionen"));
    optionen->setObjectName(QStringLiteral("Optionen1"));
    soundEffectsItem = item(optionen, "Soundeffekte1", QStringLiteral("&Soundeffekte"));
    olgaCommentsItem = item(optionen, "Olga1", QStringLiteral("&Olga"));
    shortIntrosItem = item(optionen, "KEF1", QStringLiteral("&Kurzeinführungen"));
    separator(optionen, "N4");
    buyBackItem = item(optionen, "kzk1", QStringLiteral("Klamotten &zurückkaufen"));
    requirementsItem = item(optionen, "Anforderungen1", QStringLiteral("&Anforderungen"));
    separator(optionen, "N6");
    preferencesItem = item(optionen, "Prferenzen1", QStringLiteral("&Präferenzen"));

    QMenu* ueben = bar->addMenu(QStringLiteral("Ü&ben"));
    ueben->setObjectName(QStringLiteral("ben1"));
    // Practice item i stands for field i + 1; the local field hides the function, so the table
    // lookup is spelled zw::field. The '&' makes the game name's first letter the mnemonic.
    for (int i = 0; i < kMiniGames; ++i) {
        const int field = i + 1;
        practiceItems[i] = item(ueben, zw::field(field).practiceItem, u'&' + gameName(field));
        // Goes through onMenu, so a running spin is held while the practice game runs.
        onMenu(practiceItems[i], [this, field] { rules_.practise(field); });
    }

    QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    helpItem = item(hilfe, "Hilfe2", QStringLiteral("&Hilfe"));
    helpItem->setShortcut(Qt::Key_F1);
    separator(hilfe, "N3");
    creditsItem = item(hilfe, "Programminfo1", QStringLiteral("&Programminfo"));
    creditsItem->setShortcut(Qt::Key_F2);

    for (QAction* option : {soundEffectsItem, olgaCommentsItem, shortIntrosItem})
        option->setCheckable(true);
    // Sets the check marks before the toggled signals are connected, so building the menu writes
    // nothing into the options.
    syncOptionChecks();
    connect(soundEffectsItem, &QAction::toggled, this, &BoardWindow::setSoundEffects);
    connect(olgaCommentsItem, &QAction::toggled, this, &BoardWindow::setOlgaComments);
    connect(shortIntrosItem, &QAction::toggled, this, &BoardWindow::setShortIntros);

    onMenu(newGameItem, [this] { rules_.newGame(); });
    onMenu(abortGameItem, [this] { rules_.abortGame(); });
    onMenu(buyBackItem, [this] { rules_.buyBackClothing(); });
    // Connected directly, without a SpinHold; close() reaches closeEvent, which holds the spin
    // itself.
    connect(quitItem, &QAction::triggered, this, &BoardWindow::quit);
    // Stays disabled until the rules call enableBuyBack(true).
    buyBackItem->setEnabled(false);

    onMenu(showHighscoreItem, [this] { showHighscore(); });
    onMenu(saveGameItem, [this] { rules_.saveGame(); });
    onMenu(restoreGameItem, [this] { rules_.restoreGame(); });
    onMenu(loadProfileItem, [this] { rules_.loadProfile(); });
    onMenu(requirementsItem, [this] { rules_.openRequirements(); });
    onMenu(preferencesItem, [this] { openPreferences(); });
    onMenu(creditsItem, [this] { showCredits(); });
    // Help also bypasses onMenu, so opening it never holds the bottle.
    connect(helpItem, &QAction::triggered, this, &BoardWindow::openHelp);
}

void BoardWindow::showHighscore() {
    // Goes through the same factory table as windows the rules open; closing it happens in
    // runModal.
    runWindow(ModalWindow::Highscore);
}

void BoardWindow::quit() {
    // Goes through closeEvent, so the user is asked first.
    close();
}

// The option items hold the options: the check mark is the value.
void BoardWindow::setSoundEffects(bool on) {
    // The option changes the moment the check mark does; nothing else stores it.
    services_.options.SoundEffects = on;
}

void BoardWindow::setOlgaComments(bool on) {
    services_.options.OlgaComments = on;
}

void BoardWindow::setShortIntros(bool on) {
    services_.options.ShortIntros = on;
}

void BoardWindow::showCredits() {
    runWindow(ModalWindow::ProgramInfo);
}

void BoardWindow::openPreferences() {
    runModal(std::make_unique<PreferencesDialog>(services_, this));
}

void BoardWindow::openHelp() {
    // Created on the first F1 only, as a child of the board, and reused on every later F1.
    if (!help_) help_ = new HelpViewer(this);
    help_->showContents();
}

// Every command wired here runs inside a SpinHold; the hold ends, and a held spin resumes, once
// the command and any window it ran have returned.
void BoardWindow::onMenu(QAction* item, std::function<void()> command) {
    connect(item, &QAction::triggered, this, [this, command] {
        SpinHold hold(bottle);
        command();
    });
}

void BoardWindow::syncOptionChecks() {
    // Blocks toggled while the marks are set, so the options are not written back to themselves;
    // the blockers are released at the end of the function.
    const QSignalBlocker b1(soundEffectsItem), b2(olgaCommentsItem), b3(shortIntrosItem);
    soundEffectsItem->setChecked(services_.options.SoundEffects);
    olgaCommentsItem->setChecked(services_.options.OlgaComments);
    shortIntrosItem->setChecked(services_.options.ShortIntros);
}

void BoardWindow::changeEvent(QEvent* event) {
    // The base class handles the event first; the board's own reaction comes after.
    QMainWindow::changeEvent(event);
    // The first activation waits for the board's first frame: the program information window
    // and the greeting come right after the board appears, never before or in its stead.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && framePainted_)
        rules_.boardShown();
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    // Holds a running spin while the question is open; if the user declines, the close is ignored
    // and the hold resumes the spin on return.
    SpinHold hold(bottle);
    if (!Boxes::confirm(this, QStringLiteral("Programm beenden?"))) {
        event->ignore();
        return;
    }
    services_.shelf.stopSound();
    if (help_) help_->close();
    event->accept();
    // In the middle of a round, waits and windows of the round are still on the stack and
    // would go on after the board is gone: end the program outright. Nothing is saved anyway,
    // and the highscore file is only ever replaced whole.
    if (rules_.roundRunning()) std::exit(0);
}

// --- BoardScreen -------------------------------------------------------------------------------

void BoardWindow::showPoints(const std::array<int, 4>& points) {
    // Slot 1 shows points[0], slot 4 shows points[3].
    for (int slot = 1; slot <= kSlots; ++slot)
        slots_[slot].points->setValue(points[std::size_t(slot - 1)]);
}

void BoardWindow::showClothes(const std::array<int, 4>& clothes) {
    for (int slot = 1; slot <= kSlots; ++slot)
        slots_[slot].clothes->setValue(clothes[std::size_t(slot - 1)]);
}

void BoardWindow::setClothesRed(int slot, bool red) {
    // A counter set to red stays red until another call sets it back to yellow.
    slots_[slot].clothes->setLitColour(red ? kRed : kYellow);
}

void BoardWindow::setNameCaption(int slot, const QString& caption) {
    PlayerSlot& s = slots_[slot];
    // Stored before showName, because setNameColour later rebuilds the accessible state from this
    // caption.
    s.caption = caption;
    // A long name is shortened within its pane, short of the clothing counter; assistive
    // technology gets it whole.
    showName(s.name, caption, kNameWidth, s.state);
    // Refits the label to the shortened text.
    s.name->adjustSize();
    // An empty caption names the counters after the default player name, for example "Punkte "
    // plus defaultName(2) for slot 2.
    nameCounters(slot, caption.isEmpty() ? GameState::defaultName(slot) : caption);
}

void BoardWindow::nameCounters(int slot, const QString& player) {
    slots_[slot].points->setAccessibleName(QStringLiteral("Punkte ") + player);
    slots_[slot].clothes->setAccessibleName(QStringLiteral("Klamotten ") + player);
}

void BoardWindow::setNameColour(int slot, NameColour colour) {
    PlayerSlot& s = slots_[slot];
    QPalette palette = s.name->palette();
    // Any colour other than Lime and Blue is shown in red.
    palette.setColor(QPalette::WindowText, colour == NameColour::Lime   ? kLime
                                           : colour == NameColour::Blue ? kBlue
                                                                        : kRed);
    s.name->setPalette(palette);
    // Whose turn it is and who sits out, for those who cannot see the colour.
    s.state = colour == NameColour::Lime   ? QString(kToMove)
              : colour == NameColour::Blue ? QStringLiteral("spielt nicht mit")
                                           : QString();
    setAccessibleState(s.name, s.caption, s.state);
    // Called after every colour change, so the description always follows the latest turn.
    describeTurn();
}

void BoardWindow::describeTurn() {
    QString turn;
    // If more than one slot is lime, the highest-numbered one wins; with none lime or with an
    // empty caption, the description becomes empty.
    for (int slot = 1; slot <= kSlots; ++slot)
        if (slots_[slot].state == kToMove && !slots_[slot].caption.isEmpty())
            turn = slots_[slot].caption + QStringLiteral(" ist am Zug");
    setAccessibleDescriptionIfNew(this, turn);
}

void BoardWindow::enableBuyBack(bool enabled) {
    buyBackItem->setEnabled(enabled);
}

void BoardWindow::startBottle(int turns) {
    // The whole strip must be in place before the spin starts, because the resting picture holds
    // only one frame.
    takeWholeStrip();
    bottle->setRepetitions(turns);
    bottle->start();
}

void BoardWindow::showBottleFrame(int frame) {
    takeWholeStrip();
    bottle->showFrame(frame);
    // repaint draws at once instead of queuing an update, so the frame is visible before control
    // returns to the rules.
    bottle->repaint();
}

void BoardWindow::takeWholeStrip() {
    // std::exchange returns the old flag, so only the first call gets past this point.
    if (std::exchange(stripTaken_, true)) return;
    // Before the first paint no decode has been started, so the strip is decoded here on the
    // window thread; otherwise get() waits for the thread started after the first paint.
    QImage strip = wholeStrip_.valid() ? wholeStrip_.get() : wholeStrip(screenPixelRatio());
    bottle->setStrip(QPixmap::fromImage(std::move(strip)));
}

// A null window is skipped; exec blocks in a nested event loop until the window closes, and the
// unique_ptr deletes it when this returns.
void BoardWindow::runModal(std::unique_ptr<QDialog> window) {
    if (window) window->exec();
}

void BoardWindow::runWindow(ModalWindow window) {
    // The new-game dialog is built here, because it reports back to rules_ through a callback; the
    // factory table returns nullptr for it.
    if (window == ModalWindow::NewGame) {
        runModal(std::make_unique<NewGameDialog>(
            this, [this](const std::array<bool, 4>& ticked, const std::array<QString, 4>& names) {
                rules_.confirmNewGame(ticked, names);
            }));
        return;
    }
    // Any window without a factory is skipped silently.
    if (WindowFactory make = modalWindow(window)) runModal(make(services_, this));
}

GameOutcome BoardWindow::runField(int field) {
    // The factory must exist for every field that the rules pass in.
    std::unique_ptr<FieldWindow> window = fieldWindow(field)(services_, this);
    window->exec();
    // The outcome is read after exec returns and before the window is destroyed at the end of the
    // scope.
    return window->outcome();
}

void BoardWindow::showIntro(int field) {
    // Each of these windows runs modally through runModal and is deleted once it closes.
    runModal(std::make_unique<IntroWindow>(services_, field, this));
}

void BoardWindow::showOutcome(bool won) {
    runModal(std::make_unique<OutcomePopup>(services_, won, this));
}

void BoardWindow::showDuelResult(const GameOutcome& duel) {
    runModal(std::make_unique<DuelResultDialog>(services_, duel, this));
}

void BoardWindow::showWinner(int slot) {
    runModal(std::make_unique<WinnerWindow>(services_, slot, this));
}

void BoardWindow::runDropOut(int slot) {
    runModal(std::make_unique<DropOutWindow>(services_, slot, this));
}

void BoardWindow::message(const QString& text) {
    // The boxes are parented to the board, so they are modal to it.
    Boxes::message(this, text);
}
void BoardWindow::information(const QString& text) {
    Boxes::information(this, text);
}
void BoardWindow::error(const QString& text) {
    Boxes::error(this, text);
}
bool BoardWindow::confirm(const QString& text) {
    return Boxes::confirm(this, text);
}
bool BoardWindow::warnConfirm(const QString& text) {
    return Boxes::warnConfirm(this, text);
}
void BoardWindow::confirmYesOnly(const QString& text) {
    Boxes::confirmYesOnly(this, text);
}
void BoardWindow::beep() {
    QApplication::beep();
}

QString BoardWindow::chooseFile(FileDialog dialog) {
    const GameState& state = services_.state;
    switch (dialog) {
        case FileDialog::OpenSavedGame:
        case FileDialog::SaveSavedGame: {
            // Opening and saving differ only in the kind of dialog and its title; both use the
            // .zws pattern and suffix.
            const bool open = dialog == FileDialog::OpenSavedGame;
            return chooseGameFile(this, state,
                                  {.kind = open ? FileChoice::Open : FileChoice::Save,
                                   .title = open ? QStringLiteral("Spielstand laden")
                                                 : QStringLiteral("Spielstand speichern"),
                                   .filter = QStringLiteral("Zwiebeltanz-Spielstände (*zws)"),
                                   .pattern = QStringLiteral("*.zws"),
                                   .suffix = QStringLiteral("zws")});
        }
        case FileDialog::LoadProfile:
            return chooseGameFile(this, state,
                                  profileFiles(FileChoice::Open, QStringLiteral("Profil laden")));
    }
    // Reached only for a value outside the enum, and then no file is chosen.
    return {};
}

void BoardWindow::setBusyCursor(bool busy) {
    // Qt stacks override cursors, so each setBusyCursor(true) needs exactly one matching
    // setBusyCursor(false).
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace zw
