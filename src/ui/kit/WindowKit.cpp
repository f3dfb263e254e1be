// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowKit.h"

#include "Accessibility.h"
#include "rules/files/StartSettings.h"
#include "rules/library/PackedPixels.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QStyleOption>
#include <QTimer>
#include <QWindow>

namespace zw {

namespace {
const QString kAppTitle = QStringLiteral("Zwiebeltanz");

// The box of a check box: white with a dark frame, so it reads on dark and light backgrounds
// alike, ticked or not; greyed while the box is disabled.
class FlatCheckStyle : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_IndicatorCheckBox) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const bool enabled = option->state & State_Enabled;
        const QRectF box = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(40, 40, 40), 1));
        painter->setBrush(enabled ? QColor(Qt::white) : QColor(190, 190, 190));
        painter->drawRect(box);
        if (option->state & (State_On | State_NoChange)) {
            const qreal w = box.width(), h = box.height();
            painter->setPen(QPen(QColor(0, 0, 0), qMax(1.5, w / 7), Qt::SolidLine, Qt::RoundCap,
                                 Qt::RoundJoin));
            painter->setBrush(Qt::NoBrush);
            painter->drawPolyline(QPolygonF({box.topLeft() + QPointF(w * 0.2, h * 0.5),
                                             box.topLeft() + QPointF(w * 0.42, h * 0.74),
                                             box.topLeft() + QPointF(w * 0.8, h * 0.26)}));
        }
        painter->restore();
    }
};
}  // namespace

namespace {
// The board's first frame writes everything in bold Liberation Sans.
const QString kFirstFrameFont = QStringLiteral(":/fonts/LiberationSans-Bold.ttf");
}  // namespace

void registerGameFonts() {
    QFontDatabase::addApplicationFont(kFirstFrameFont);
    const QString sans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

void registerLaterGameFonts() {
    QDirIterator it(QStringLiteral(":/fonts"));
    while (it.hasNext())
        if (const QString font = it.next(); font != kFirstFrameFont)
            QFontDatabase::addApplicationFont(font);
}

namespace {
QImage readPngOrJpeg(const QString& path) {
    // Our pictures are PNG, but for the largest backgrounds, which are JPEG under the same names:
    // the first bytes tell which. Saying so spares Qt loading every image plugin (and the JPEG
    // library) to probe them, which would delay the board's first frame.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, file.peek(3) == "\xff\xd8\xff" ? "jpeg" : "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The pictures of the board's first frame are kept as packed pixels (see PackedPixels.h).
QImage readPicture(const QString& path) {
    if (!path.endsWith(QLatin1String(".zpx"))) return readPngOrJpeg(path);
    // From the program's resources, which are mounted uncompressed, the bytes are read where
    // they lie; a copy would cost as much as the unpacking.
    const QResource resource(path);
    QByteArray packed;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        packed = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                         qsizetype(resource.size()));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        packed = file.readAll();
    }
    const QSize size = packed_pixels::size(packed);
    if (!size.isValid()) return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() || !packed_pixels::unpack(packed, picture.bits(), picture.sizeInBytes()))
        return {};
    return picture;
}

}  // namespace

QFont gameFont(const FontSpec& spec) {
    // The face our own files stand in for ("Arial" is "Liberation Sans"), asked for by its own
    // name: asked for a family it does not have, Qt first sorts every font on the system by
    // likeness to it, and the first text of the game would wait for that.
    QFont font(QFont::substitute(spec.family));
    font.setPixelSize(spec.pixels);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

QIcon gameIcon() {
    // What QIcon::addFile would do with each size, without letting Qt probe every image plugin
    // (and the JPEG library) for files that are all PNG: the size, and on a dense screen its
    // "@2x" twin beside it.
    QIcon icon;
    const bool dense = screenPixelRatio() > 1;
    QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("zwiebeltanz-*.png")});
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.contains(u'@')) continue;
        icon.addPixmap(QPixmap::fromImage(readPngOrJpeg(file)));
        if (!dense) continue;
        if (QImage sharp = readPngOrJpeg(twinPath(file)); !sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            icon.addPixmap(QPixmap::fromImage(std::move(sharp)));
        }
    }
    return icon;
}

qreal screenPixelRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QString twinPath(const QString& path) {
    const QFileInfo file(path);
    return file.path() + u'/' + file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
}

QImage sharpImage(const QString& path, qreal ratio) {
    if (ratio > 1) {
        QImage sharp = readPicture(twinPath(path));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return readPicture(path);
}

QImage gameImage(const QString& name, qreal ratio) {
    return sharpImage(QStringLiteral(":/pics/") + name, ratio);
}

QPixmap gamePicture(const QString& name) {
    return QPixmap::fromImage(gameImage(name, screenPixelRatio()));
}

QPixmap libraryPicture(const QByteArray& png, QSize logicalSize) {
    QPixmap picture;
    if (!picture.loadFromData(png) || logicalSize.isEmpty()) return picture;
    const int ratio = picture.width() / logicalSize.width();
    if (ratio > 1 && picture.size() == logicalSize * ratio) picture.setDevicePixelRatio(ratio);
    return picture;
}

QString captionText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString spokenText(const QString& shown) {
    // Every label comes here as it is made, the board's too before its first frame: a plain
    // walk through the text, with nothing to compile.
    if (!shown.contains(u'\n')) return shown;
    QString spoken;
    spoken.reserve(shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == u'-') {
            qsizetype next = i + 1;
            if (next < shown.size() && shown[next] == u'\r') ++next;
            if (next + 1 < shown.size() && shown[next] == u'\n' && shown[next + 1].isLower()) {
                i = next;  // the hyphen and the line break go
                continue;
            }
        }
        spoken += shown[i];
    }
    return spoken;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                  const FontSpec& font, const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(captionText(text), parent);
    label->setObjectName(name);
    // A screen reader reads the label's text, broken words and all, unless it has a name.
    const QString spoken = spokenText(label->text());
    if (spoken != label->text()) label->setAccessibleName(spoken);
    placeLabel(label, rect, font, colour, alignment);
    return label;
}

void placeLabel(QLabel* label, const QRect& rect, const FontSpec& font, const QColor& colour,
                Qt::Alignment alignment) {
    label->setTextFormat(Qt::PlainText);  // player names are never markup
    label->setGeometry(rect);
    label->setFont(gameFont(font));
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void showName(QLabel* label, const QString& name, int width, const QString& state) {
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, width));
    setAccessibleState(label, name, state);
}

void showName(QLabel* label, const QString& name) {
    showName(label, name, label->width());
}

void squeezeToWidth(QLabel* label, int width, int floorPercent) {
    QFont font = label->font();
    for (int spacing = 99; label->sizeHint().width() > width && spacing >= floorPercent;
         --spacing) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        label->setFont(font);
    }
}

void shrinkToWidth(QLabel* label, int width, int floorPixels) {
    QFont font = label->font();
    while (label->sizeHint().width() > width && font.pixelSize() > floorPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

QPushButton* makeFlatButton(QWidget* parent, const QString& name, const QString& text,
                            const QRect& rect, const FontSpec& font, const QColor& colour) {
    auto* button = new QPushButton(captionText(text), parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(gameFont(font));
    button->setFlat(true);
    button->setAutoDefault(false);
    // Only the mouse (and assistive technology's press) uses a flat button: with the focus, a
    // stray Space or Enter would end a mini-game.
    button->setFocusPolicy(Qt::NoFocus);
    const QString rgb =
        QStringLiteral("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: rgb(%1); background: transparent; border: 1px solid "
                       "transparent; }"
                       "QPushButton:hover { border-color: rgba(255,255,255,110); }"
                       "QPushButton:pressed { background: rgba(0,0,0,60); }"
                       "QPushButton:disabled { color: rgba(%1,100); }")
            .arg(rgb));
    return button;
}

void makeMainButton(QPushButton* button) {
    // The dialog presses its default button on Enter, focused or not.
    button->setDefault(true);
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& text,
                        const QRect& rect, const FontSpec& font, const QColor& colour) {
    auto* box = new QCheckBox(captionText(text), parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    box->setFont(gameFont(font));
    auto* style = new FlatCheckStyle;
    style->setParent(box);
    box->setStyle(style);
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    box->setPalette(palette);
    return box;
}

namespace {
QMargins frameMarginsOf(const QWidget* window) {
    const QRect client = window->geometry(), outer = window->frameGeometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}
}  // namespace

void centreByFrame(QWidget* window, const QRect& area) {
    if (!area.isValid() || !window->windowHandle()) return;
    // Centred by its frame. Before the window is mapped the window manager has not framed it
    // yet; it frames the game's windows alike, so the board's frame stands in for its own.
    QMargins frame = frameMarginsOf(window);
    const QWidget* parent = window->parentWidget();
    if (frame.isNull() && parent) frame = frameMarginsOf(parent->window());
    const QScreen* s = window->screen();
    if (s && window->minimumSize() != window->maximumSize()) {
        const QSize room = s->availableGeometry().size().shrunkBy(frame);
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    }
    const QSize outer = window->size().grownBy(frame);
    QPoint frameTopLeft = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // A window larger than the board keeps its title bar on the screen.
    if (s) {
        const QRect screen = s->availableGeometry();
        frameTopLeft.setX(
            qMax(screen.left(), qMin(frameTopLeft.x(), screen.right() + 1 - outer.width())));
        frameTopLeft.setY(
            qMax(screen.top(), qMin(frameTopLeft.y(), screen.bottom() + 1 - outer.height())));
    }
    // The position of the client area itself, so it means the same framed or not.
    window->windowHandle()->setPosition(frameTopLeft + QPoint(frame.left(), frame.top()));
}

namespace {
class FocusFallback : public QObject {
  public:
    explicit FocusFallback(QWidget* window) : QObject(window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt gives the focus to a control right after the window's activation event, so what
        // it left is seen once the activation is through.
        if (watched == window_ && event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, window_, [window = window_] {
                if (window->isActiveWindow() && !QApplication::focusWidget())
                    window->setFocus(Qt::ActiveWindowFocusReason);
            });
        return false;
    }

  private:
    QWidget* window_;
};
}  // namespace

void focusWhenNoControlDoes(QWidget* window) {
    window->installEventFilter(new FocusFallback(window));
}

GameDialog::GameDialog(QWidget* parent, const QString& caption, QSize client, Centre centre)
    : QDialog(parent), centre_(centre) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(caption);
    setAccessibleName(caption);
    setFixedSize(client);
    setModal(true);
    focusWhenNoControlDoes(this);
}

void GameDialog::finish() {
    closing_ = true;
    accept();
}

void GameDialog::closeEvent(QCloseEvent* event) {
    if (!closing_) event->ignore();
}

void GameDialog::paintEvent(QPaintEvent* event) {
    if (!background_.isNull()) {
        QPainter(this).drawPixmap(0, 0, background_);
    } else if (!tile_.isNull()) {
        QPainter(this).drawTiledPixmap(rect(), tile_);
    }
    QDialog::paintEvent(event);
}

void GameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show places the window: afterwards it stays where the player put it,
    // also when it comes back from being minimised.
    if (placed_ || event->spontaneous()) return;
    placed_ = true;
    QRect area;
    if (centre_ == Centre::Parent && parentWidget()) {
        area = parentWidget()->window()->frameGeometry();
    } else if (QScreen* s = screen()) {
        area = s->availableGeometry();
    }
    centreByFrame(this, area);
    // A window manager frames a window without decorations too, and Qt can miss where that
    // frame went: it then takes the window to be in the screen's corner, and whatever asks
    // where it is goes there (a screen reader clicking the card, for one). Placed once more
    // when it is first on the screen, the window manager tells Qt the place again.
    if (windowFlags().testFlag(Qt::FramelessWindowHint) && windowHandle()) {
        placedAt_ = windowHandle()->position();
        windowHandle()->installEventFilter(this);
    }
}

bool GameDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        windowHandle()->setPosition(placedAt_);
    }
    return QDialog::eventFilter(watched, event);
}

void paintBandedGradient(QPainter& painter, const QRect& area, const QColor& colour, int steps) {
    for (int i = 0; i < steps; ++i) {
        const int top = area.top() + area.height() * i / steps;
        const int bottom = area.top() + area.height() * (i + 1) / steps;
        const double dark = 1.0 - double(i) / steps;
        painter.fillRect(QRect(area.left(), top, area.width(), bottom - top),
                         QColor(int(colour.red() * dark), int(colour.green() * dark),
                                int(colour.blue() * dark)));
    }
}

QString chooseFile(QWidget* parent, const QString& directory, const FileChoice& choice) {
    QFileDialog dialog(parent, choice.title, directory);
    dialog.setAccessibleName(dialog.windowTitle());
    // Qt's own dialog, so that it speaks German with the program's translation and looks the
    // same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The filter's own text stands as the game has it; the pattern after it is hidden.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(choice.filter + QStringLiteral(" (") + choice.pattern + u')');
    dialog.setDefaultSuffix(choice.suffix);
    // None of the game's dialogs insists on an existing file: a missing one is reported when
    // it is read.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(choice.kind == FileChoice::Open ? QFileDialog::AcceptOpen
                                                         : QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, choice.kind != FileChoice::Save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

namespace {
QString& documentsFolder() {
    static QString folder;
    return folder;
}
}  // namespace

void openFileDialogsInDocuments(const QString& documents) {
    documentsFolder() = documents;
}

QString chooseGameFile(QWidget* parent, const GameState& state, const FileChoice& choice) {
    const QString& documents = documentsFolder();
    if (documents.isEmpty()) return chooseFile(parent, state.ProgramDir, choice);
    const QString last = lastFileFolder(state.SettingsPath);
    const QString start = QFileInfo(last).isDir()        ? last
                          : QFileInfo(documents).isDir() ? documents
                                                         : QDir::homePath();
    QString file = chooseFile(parent, start, choice);
    const QString folder = QFileInfo(file).absolutePath();
    // A settings file that cannot keep it costs only where the next dialog opens.
    if (!file.isEmpty() && folder != last) keepLastFileFolder(state.SettingsPath, folder, nullptr);
    return file;
}

namespace Boxes {
namespace {
// The window a box is centred over: parent's, once it is on the screen. The start reports a
// missing start profile or an unreadable settings file while the board is built but not yet
// shown; centred over it, the box would stand at the screen's upper left, where the board has
// not been placed yet. Without a window it is centred on the screen.
QWidget* shownWindowOf(QWidget* parent) {
    return parent && parent->window()->isVisible() ? parent : nullptr;
}

// A message box without a window to stand over, centred on the screen once it knows its size:
// Qt places it before its text is laid out, a line or two too high.
class MessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!parentWidget() && !event->spontaneous() && screen())
            centreByFrame(this, screen()->availableGeometry());
    }
};

int run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons) {
    MessageBox box(icon, caption, text, buttons, shownWindowOf(parent));
    // The texts are plain, and names typed by players go into them: "<b>Kai</b>" is a name.
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleName(caption);
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ja"));
    if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Nein"));
    if (auto* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Abbrechen"));
    return box.exec();
}
}  // namespace

void message(QWidget* parent, const QString& text) {
    run(parent, QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok);
}
void information(QWidget* parent, const QString& text) {
    run(parent, QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok);
}
void error(QWidget* parent, const QString& text) {
    run(parent, QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok);
}
std::function<void(const QString&)> messageOver(QWidget* parent) {
    return [parent](const QString& text) { message(parent, text); };
}
bool confirm(QWidget* parent, const QString& text) {
    return run(parent, QMessageBox::Question, QStringLiteral("Bestätigen"), text,
               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
bool warnConfirm(QWidget* parent, const QString& text) {
    return run(parent, QMessageBox::Warning, QStringLiteral("Warnung"), text,
               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
void confirmYesOnly(QWidget* parent, const QString& text) {
    run(parent, QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::Yes);
}
int captionRoom(const QWidget& window, const QString& caption) {
    // The window manager draws the caption in a bold face of its own beside its icon and
    // buttons; the window's bold font and room for those stand in for them.
    QFont title = window.font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarRoom;
}
QString input(QWidget* parent, const QString& caption, const QString& prompt,
              const QString& proposed) {
    QInputDialog dialog(shownWindowOf(parent));
    dialog.setWindowTitle(caption);
    dialog.setAccessibleName(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(proposed);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    // The dialog's layout sizes it to its contents, so the room goes to the text field.
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(captionRoom(dialog, caption));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : proposed;
}
}  // namespace Boxes

}  // namespace zw
