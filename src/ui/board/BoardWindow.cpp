// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardWindow.h"

#include "WindowTables.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/dialogs/OptionDialog.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/kit/Accessibility.h"
#include "ui/kit/WindowKit.h"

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

constexpr QSize kClient(700, 525);
const QColor kRed(255, 0, 0), kLime(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0);
constexpr int kNameTop[4] = {160, 240, 320, 400};
constexpr int kPointsTop[4] = {184, 264, 344, 424};
constexpr int kNumberTop[4] = {184, 264, 352, 424};
constexpr int kNameWidth = 604 - 480;  // from the name to the right edge of its black pane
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
    void setPictures(QImage board, QImage frame) {
        board_ = QPixmap::fromImage(std::move(board));
        frame_ = QPixmap::fromImage(std::move(frame));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (board_.isNull())
            p.fillRect(rect(), QColor(90, 20, 30));
        else
            p.drawPixmap(0, 0, board_);
        p.drawPixmap(448, 112, frame_);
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
    explicit SpinHold(FrameAnimation* bottle) : bottle_(bottle), held_(bottle->isRunning()) {
        if (held_) bottle_->hold();
    }
    ~SpinHold() {
        if (held_) bottle_->resume();
    }
    SpinHold(const SpinHold&) = delete;
    SpinHold& operator=(const SpinHold&) = delete;

  private:
    FrameAnimation* bottle_;
    bool held_;
};

// A picture without a see-through pixel says so, on the thread that unpacked it: Qt would
// otherwise look at every pixel on the window thread when the picture becomes a pixmap.
QImage markedOpaque(QImage picture) {
    const int width = picture.width(), height = picture.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        QRgb all = 0xffffffff;
        for (int x = 0; x < width; ++x) all &= row[x];
        if (qAlpha(all) != 255) return picture;
    }
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

// The bottle's whole strip of frames, which it needs from its first turn on.
QImage wholeStrip(qreal ratio) {
    return gameImage(QStringLiteral("bottle.zpx"), ratio);
}

}  // namespace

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
    rules_.FormCreate(programDir);
    syncOptionChecks();
    BoardPictures decoded = pictures.get();
    static_cast<BoardPanel*>(centralWidget())
        ->setPictures(std::move(decoded.board), std::move(decoded.frame));
    act->setStrip(QPixmap::fromImage(std::move(decoded.bottleAtRest)));
    setFixedSize(kClient.width(), kClient.height() + menuBar()->sizeHint().height());
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void BoardWindow::buildBoard() {
    auto* panel = new BoardPanel(this, [this] {
        // Neither the icon nor the other faces are part of the first frame. The icon goes to
        // every window, the information window that opens next included.
        QGuiApplication::setWindowIcon(gameIcon());
        registerLaterGameFonts();
        if (!stripTaken_)
            wholeStrip_ = std::async(std::launch::async, wholeStrip, screenPixelRatio());
        framePainted_ = true;
        rules_.FormActivate();
    });
    setCentralWidget(panel);

    act = new FrameAnimation(QStringLiteral("act"), QSize(200, 200), panel);
    act->setAccessibleName(QStringLiteral("Flasche"));
    act->move(120, 208);
    act->setInterval(BoardRules::kFrameMs);
    act->setCursor(Qt::PointingHandCursor);
    // A quick double click on the event card closes it with the first click; the second must
    // not spin the bottle for the next player.
    act->setSecondPressOfDoubleClick(false);
    connect(act, &FrameAnimation::clicked, this, [this] { rules_.actClick(); });
    connect(act, &FrameAnimation::finished, this, [this] { rules_.actStop(); });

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
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        makeLabel(panel, QStringLiteral("Label%1").arg(8 + i), n + u'.',
                  QRect(452, kNumberTop[i], 22, 29), {.pixels = 24, .bold = true}, Qt::white);
        sn[i] = makeLabel(panel, QStringLiteral("sn") + n, QStringLiteral("Spieler %1:").arg(n),
                          QRect(480, kNameTop[i], 55, 13),
                          {.pixels = 11,
                           .bold = true,
                           .underline = true,
                           .family = QStringLiteral("MS Sans Serif")},
                          kRed);
        sn[i]->adjustSize();
        sp[i] = new LedCounter(QStringLiteral("sp") + n, points, panel);
        sp[i]->setGeometry(480, kPointsTop[i], 121, 30);
        sk[i] = new LedCounter(QStringLiteral("sk") + n, clothes, panel);
        sk[i]->setGeometry(624, kNameTop[i], 43, 64);
        nameCounters(i + 1, GameState::defaultName(i + 1));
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
    Neu1 = item(spiel, "Neu1", QStringLiteral("&Neu"));
    Spielabbrechen1 = item(spiel, "Spielabbrechen1", QStringLiteral("Spiel abb&rechen"));
    Highscoreanzeigen1 = item(spiel, "Highscoreanzeigen1", QStringLiteral("&Highscore anzeigen"));
    separator(spiel, "N7");
    Spielstandspeichern1 =
        item(spiel, "Spielstandspeichern1", QStringLiteral("Spielstand &speichern"));
    Spielstandwiederherstellen1 =
        item(spiel, "Spielstandwiederherstellen1", QStringLiteral("Spielstand &wiederherstellen"));
    separator(spiel, "N5");
    Profilladen1 = item(spiel, "Profilladen1", QStringLiteral("Profil &laden"));
    separator(spiel, "N1");
    Beenden1 = item(spiel, "Beenden1", QStringLiteral("Beenden"));

    QMenu* optionen = bar->addMenu(QStringLiteral("&Optionen"));
    optionen->setObjectName(QStringLiteral("Optionen1"));
    Soundeffekte1 = item(optionen, "Soundeffekte1", QStringLiteral("&Soundeffekte"));
    Olga1 = item(optionen, "Olga1", QStringLiteral("&Olga"));
    KEF1 = item(optionen, "KEF1", QStringLiteral("&Kurzeinführungen"));
    separator(optionen, "N4");
    kzk1 = item(optionen, "kzk1", QStringLiteral("Klamotten &zurückkaufen"));
    Anforderungen1 = item(optionen, "Anforderungen1", QStringLiteral("&Anforderungen"));
    separator(optionen, "N6");
    Prferenzen1 = item(optionen, "Prferenzen1", QStringLiteral("&Präferenzen"));

    QMenu* ueben = bar->addMenu(QStringLiteral("Ü&ben"));
    ueben->setObjectName(QStringLiteral("ben1"));
    const char* practiceNames[kMiniGames] = {
        "BatKiller1",          "Coins1", "RidozazovisRache1", "FieseWrfel1",
        "OlgasGesangsstunde1", "Mlli1",  "RudizezsCorner1"};
    for (int i = 0; i < kMiniGames; ++i) {
        const int field = i + 1;  // the item's Tag
        practice[i] = item(ueben, practiceNames[i], u'&' + gameName(field));
        onMenu(practice[i], [this, field] { rules_.BatKiller1Click(field); });
    }

    QMenu* hilfe = bar->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    Hilfe2 = item(hilfe, "Hilfe2", QStringLiteral("&Hilfe"));
    Hilfe2->setShortcut(Qt::Key_F1);
    separator(hilfe, "N3");
    Programminfo1 = item(hilfe, "Programminfo1", QStringLiteral("&Programminfo"));
    Programminfo1->setShortcut(Qt::Key_F2);

    for (QAction* option : {Soundeffekte1, Olga1, KEF1}) option->setCheckable(true);
    syncOptionChecks();
    connect(Soundeffekte1, &QAction::toggled, this, &BoardWindow::Soundeffekte1Click);
    connect(Olga1, &QAction::toggled, this, &BoardWindow::Olga1Click);
    connect(KEF1, &QAction::toggled, this, &BoardWindow::KEF1Click);

    onMenu(Neu1, [this] { rules_.Neu1Click(); });
    onMenu(Spielabbrechen1, [this] { rules_.Spielabbrechen1Click(); });
    onMenu(kzk1, [this] { rules_.kzk1Click(); });
    connect(Beenden1, &QAction::triggered, this, &BoardWindow::Beenden1Click);
    kzk1->setEnabled(false);

    onMenu(Highscoreanzeigen1, [this] { Highscoreanzeigen1Click(); });
    onMenu(Spielstandspeichern1, [this] { rules_.Spielstandspeichern1Click(); });
    onMenu(Spielstandwiederherstellen1, [this] { rules_.Spielstandwiederherstellen1Click(); });
    onMenu(Profilladen1, [this] { rules_.Profilladen1Click(); });
    onMenu(Anforderungen1, [this] { rules_.Anforderungen1Click(); });
    onMenu(Prferenzen1, [this] { Prferenzen1Click(); });
    onMenu(Programminfo1, [this] { Programminfo1Click(); });
    connect(Hilfe2, &QAction::triggered, this, &BoardWindow::Hilfe2Click);
}

void BoardWindow::Highscoreanzeigen1Click() {
    runWindow(ModalWindow::Highscore);
}

void BoardWindow::Beenden1Click() {
    close();
}

// The option items hold the options: the check mark is the value.
void BoardWindow::Soundeffekte1Click(bool on) {
    services_.options.SoundEffects = on;
}

void BoardWindow::Olga1Click(bool on) {
    services_.options.OlgaComments = on;
}

void BoardWindow::KEF1Click(bool on) {
    services_.options.ShortIntros = on;
}

void BoardWindow::Programminfo1Click() {
    runWindow(ModalWindow::ProgramInfo);
}

void BoardWindow::Prferenzen1Click() {
    runModal(std::make_unique<PreferencesDialog>(services_, this));
}

void BoardWindow::Hilfe2Click() {
    if (!help_) help_ = new HelpViewer(this);
    help_->showContents();
}

void BoardWindow::onMenu(QAction* item, std::function<void()> command) {
    connect(item, &QAction::triggered, this, [this, command] {
        SpinHold hold(act);
        command();
    });
}

void BoardWindow::syncOptionChecks() {
    const QSignalBlocker b1(Soundeffekte1), b2(Olga1), b3(KEF1);
    Soundeffekte1->setChecked(services_.options.SoundEffects);
    Olga1->setChecked(services_.options.OlgaComments);
    KEF1->setChecked(services_.options.ShortIntros);
}

void BoardWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The first activation waits for the board's first frame: the program information window
    // and the greeting come right after the board appears, never before or in its stead.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && framePainted_)
        rules_.FormActivate();
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    SpinHold hold(act);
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
    if (rules_.RoundRunning()) std::exit(0);
}

// --- BoardScreen -------------------------------------------------------------------------------

void BoardWindow::showPoints(const std::array<int, 4>& points) {
    for (int i = 0; i < 4; ++i) sp[i]->setValue(points[std::size_t(i)]);
}

void BoardWindow::showClothes(const std::array<int, 4>& clothes) {
    for (int i = 0; i < 4; ++i) sk[i]->setValue(clothes[std::size_t(i)]);
}

void BoardWindow::setClothesRed(int slot, bool red) {
    sk[slot - 1]->setLitColour(red ? kRed : kYellow);
}

void BoardWindow::setNameCaption(int slot, const QString& caption) {
    QLabel* label = sn[slot - 1];
    captions_[std::size_t(slot - 1)] = caption;
    // A long name is shortened within its pane, short of the clothing counter; assistive
    // technology gets it whole.
    showName(label, caption, kNameWidth, nameStates_[std::size_t(slot - 1)]);
    label->adjustSize();
    nameCounters(slot, caption.isEmpty() ? GameState::defaultName(slot) : caption);
}

void BoardWindow::nameCounters(int slot, const QString& player) {
    sp[slot - 1]->setAccessibleName(QStringLiteral("Punkte ") + player);
    sk[slot - 1]->setAccessibleName(QStringLiteral("Klamotten ") + player);
}

void BoardWindow::setNameColour(int slot, NameColour colour) {
    QLabel* label = sn[slot - 1];
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour == NameColour::Lime   ? kLime
                                           : colour == NameColour::Blue ? kBlue
                                                                        : kRed);
    label->setPalette(palette);
    // Whose turn it is and who sits out, for those who cannot see the colour.
    QString& state = nameStates_[std::size_t(slot - 1)];
    state = colour == NameColour::Lime   ? QString(kToMove)
            : colour == NameColour::Blue ? QStringLiteral("spielt nicht mit")
                                         : QString();
    setAccessibleState(label, captions_[std::size_t(slot - 1)], state);
    describeTurn();
}

void BoardWindow::describeTurn() {
    QString turn;
    for (std::size_t i = 0; i < 4; ++i)
        if (nameStates_[i] == kToMove && !captions_[i].isEmpty())
            turn = captions_[i] + QStringLiteral(" ist am Zug");
    setAccessibleDescriptionIfNew(this, turn);
}

void BoardWindow::enableBuyBack(bool enabled) {
    kzk1->setEnabled(enabled);
}

void BoardWindow::startBottle(int turns) {
    takeWholeStrip();
    act->setRepetitions(turns);
    act->start();
}

void BoardWindow::showBottleFrame(int frame) {
    takeWholeStrip();
    act->showFrame(frame);
    act->repaint();
}

void BoardWindow::takeWholeStrip() {
    if (std::exchange(stripTaken_, true)) return;
    QImage strip = wholeStrip_.valid() ? wholeStrip_.get() : wholeStrip(screenPixelRatio());
    act->setStrip(QPixmap::fromImage(std::move(strip)));
}

void BoardWindow::runModal(std::unique_ptr<QDialog> window) {
    if (window) window->exec();
}

void BoardWindow::runWindow(ModalWindow window) {
    if (window == ModalWindow::NewGame) {
        runModal(std::make_unique<NewGameDialog>(
            this, [this](const std::array<bool, 4>& ticked, const std::array<QString, 4>& names) {
                rules_.confirmNewGame(ticked, names);
            }));
        return;
    }
    if (WindowFactory make = modalWindow(window)) runModal(make(services_, this));
}

void BoardWindow::runField(int field) {
    runModal(fieldWindow(field)(services_, this));
}

void BoardWindow::runDropOut(int slot) {
    runModal(makeDropOutWindow(services_, slot, this));
}

void BoardWindow::message(const QString& text) {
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
    const QString& dir = services_.state.ProgramDir;
    switch (dialog) {
        case FileDialog::OpenSavedGame:
        case FileDialog::SaveSavedGame: {
            const bool open = dialog == FileDialog::OpenSavedGame;
            return zw::chooseFile(this, dir,
                                  {.kind = open ? FileChoice::Open : FileChoice::Save,
                                   .title = open ? QStringLiteral("Spielstand laden")
                                                 : QStringLiteral("Spielstand speichern"),
                                   .filter = QStringLiteral("Zwiebeltanz-Spielstände (*zws)"),
                                   .pattern = QStringLiteral("*.zws"),
                                   .suffix = QStringLiteral("zws")});
        }
        case FileDialog::LoadProfile:
            return zw::chooseFile(this, dir,
                                  profileFiles(FileChoice::Open, QStringLiteral("Profil laden")));
    }
    return {};
}

void BoardWindow::setBusyCursor(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace zw
