// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <functional>

#include "rules/state/GameState.h"

class QAbstractButton;
class QCheckBox;
class QPainter;
class QPushButton;

namespace zw {

// Fonts by the names the layouts use; "Arial" and "MS Sans Serif" map to the bundled
// Liberation Sans, "Times New Roman" to Liberation Serif.
struct FontSpec {
    int pixels = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString family = QStringLiteral("Arial");
};
QFont gameFont(const FontSpec& spec);
// Once at start, from the program's own resources: the face the board's first frame needs.
// Each face parsed costs start-up time, so the others follow right after that frame.
void registerGameFonts();
void registerLaterGameFonts();

// The program's icon in every size its resources hold; as the application's window icon it
// reaches every window.
QIcon gameIcon();

// The ratio of device pixels to logical pixels of the screens: above 1 on a high-density screen
// or under QT_SCALE_FACTOR, where the pictures' "@2x" twins are used.
qreal screenPixelRatio();
// The name Qt gives a file's twin at twice the size: "board@2x.png" beside "board.png".
QString twinPath(const QString& path);
// A picture of the program's own resources (":/pics/..."), on a high-density screen its twin
// drawn at twice the size; empty when it is missing.
QPixmap gamePicture(const QString& name);
// The same as pixels, which unlike a QPixmap may be decoded on any thread; ratio is
// screenPixelRatio(), asked on the window thread.
QImage gameImage(const QString& name, qreal ratio);
// The picture file at path (PNG, or packed pixels when it ends in ".zpx"), or its twin
// "name@2x.png" / "name@2x.zpx" beside it when ratio is above 1 and the twin exists. Either way
// the image has the logical size of the file at path.
QImage sharpImage(const QString& path, qreal ratio);
// A picture fetched from a resource library for a place of logicalSize; a twin painted at
// twice that size gets the device pixel ratio that makes it fit.
QPixmap libraryPicture(const QByteArray& png, QSize logicalSize);

// A label at a fixed place, transparent over the window's background.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                  const FontSpec& font, const QColor& colour,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// The same for a label made elsewhere, such as one of the game's own label kinds.
void placeLabel(QLabel* label, const QRect& rect, const FontSpec& font, const QColor& colour,
                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
// A player's name in a label: shortened with "…" where it is wider than width, so that it
// never runs under its neighbours or out of the window; assistive technology gets it whole,
// with the player's state where the label shows one by its colour (see setAccessibleState).
void showName(QLabel* label, const QString& name, int width, const QString& state = QString());
// The same within the label's own width.
void showName(QLabel* label, const QString& name);
// The layouts' line breaks fit the original font, and the bundled substitute runs a little
// wider: sets the label's letters closer, one percent at a time down to floorPercent, until
// its text fits in width. A text that still does not fit keeps the closest spacing.
void squeezeToWidth(QLabel* label, int width, int floorPercent);
// A text that must be read whole, a number above all: set a pixel smaller at a time, down to
// floorPixels, until it fits in width. A text that still does not fit keeps the smallest size.
void shrinkToWidth(QLabel* label, int width, int floorPixels);
// Captions use "\r\n" as their line break; labels want "\n".
QString captionText(QString text);
// A text as it is read out: a word the layout breaks at a line end with a hyphen ("Ver-" over
// "packungsmaterial") is whole again. A hyphen before a capital, or within a line, stays.
QString spokenText(const QString& shown);

// A flat button at a fixed place: text on the window's background, framed only while the
// mouse is over it, its text dimmed while it is disabled.
QPushButton* makeFlatButton(QWidget* parent, const QString& name, const QString& text,
                            const QRect& rect, const FontSpec& font, const QColor& colour);

// The button that Enter presses in its window, wherever the focus is (unless on another plain
// button, which Enter presses itself). A flat main button stays without the focus.
void makeMainButton(QPushButton* button);

// A check box at a fixed place, its text in colour on the window's background: a flat box
// that shows in both states, with a check mark when it is ticked.
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text,
                        const QRect& rect, const FontSpec& font, const QColor& colour);

// Places a top-level window so that its frame is centred on area (the board's frame, or the
// screen), and never with its title bar off the screen; one the player may resize is first made
// small enough to fit on the screen, frame and all. Meant for a window's first show:
// afterwards it stays where the player put it.
void centreByFrame(QWidget* window, const QRect& area);

// Whenever window becomes active and none of its controls takes the keyboard focus, the window
// takes it itself. A screen reader skips a window's activation that follows one of its own
// commands (the only way to press the bottle or a picture without a mouse), but it announces a
// focus change whatever the last key was. Keys reach the window either way, so none does more.
void focusWhenNoControlDoes(QWidget* window);

// A window with a dialog frame and no border icons: it closes only through its own controls.
// Where none of its controls takes the focus, the window takes it (focusWhenNoControlDoes).
class GameDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Centre { Screen, Parent };
    GameDialog(QWidget* parent, const QString& caption, QSize client, Centre centre);

    // Closes the window; the only way out besides the program's own end.
    void finish();
    void setBackground(const QPixmap& picture) { background_ = picture; }
    void setTiledBackground(const QPixmap& tile) { tile_ = tile; }

  protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Centre centre_;
    bool placed_ = false;
    QPoint placedAt_;  // where the first show put the window
    bool closing_ = false;
    QPixmap background_;
    QPixmap tile_;
};

// A vertical gradient from colour at the top to black at the bottom, in steps bands of even
// colour, as the dialogs of the options menu have it.
void paintBandedGradient(QPainter& painter, const QRect& area, const QColor& colour, int steps);

// A file dialog of the game: it starts in directory, lists the files of one pattern under the
// text the player sees, and adds suffix to a name typed without one.
struct FileChoice {
    enum Kind { Open, Save, SaveWithoutQuestion };
    Kind kind = Open;
    QString title;    // empty: the platform's own title
    QString filter;   // the text the player sees, e.g. "Anforderungsprofile (*.zwp)"
    QString pattern;  // the files it lists, e.g. "*.zwp"
    QString suffix;   // without the dot
};
// The chosen file, or an empty text when the player cancelled.
QString chooseFile(QWidget* parent, const QString& directory, const FileChoice& choice);

// Where the dialogs for saved games and profiles open. A copy that keeps its files beside itself
// opens them there (ProgramDir), every time. One that keeps them in the user's data folder, which
// is hidden (an installed copy), has its start set this folder, the user's documents: they open
// there until the player has taken a file, and then in the folder of the last one, which the
// settings file keeps for the next start. Empty: ProgramDir.
void openFileDialogsInDocuments(const QString& documents);
// chooseFile in that folder.
QString chooseGameFile(QWidget* parent, const GameState& state, const FileChoice& choice);

// German message boxes.
namespace Boxes {
void message(QWidget* parent, const QString& text);  // plain, OK
// A plain box over parent, for a window that reports before it is shown itself.
std::function<void(const QString&)> messageOver(QWidget* parent);
void information(QWidget* parent, const QString& text);  // information, OK
void error(QWidget* parent, const QString& text);        // error, OK
bool confirm(QWidget* parent, const QString& text);      // confirmation, Ja / Nein
bool warnConfirm(QWidget* parent, const QString& text);  // warning, Ja / Nein
void confirmYesOnly(QWidget* parent, const QString& text);
// Width a window needs so that the window manager shows its whole caption.
inline constexpr int kTitleBarRoom = 160;  // icon, buttons and margins of a title bar
int captionRoom(const QWidget& window, const QString& caption);
// Input box with OK and Abbrechen, wide enough for its caption; Abbrechen gives back the
// proposed text.
QString input(QWidget* parent, const QString& caption, const QString& prompt,
              const QString& proposed);
}  // namespace Boxes

}  // namespace zw
