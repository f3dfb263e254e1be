// SPDX-License-Identifier: GPL-3.0-or-later
// The shared widgets and services: LED counter, frame animation, sound player, screen check.

#include "rules/library/PackedPixels.h"
#include "support/ModalWindows.h"
#include "ui/kit/FrameAnimation.h"
#include "ui/kit/LedCounter.h"
#include "ui/kit/ScreenCheck.h"
#include "ui/kit/SdlSoundPlayer.h"
#include "ui/kit/WindowKit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <limits>

using namespace zw;
using namespace zw::test;

class WidgetsTest : public QObject {
    Q_OBJECT
  private slots:
    void counterShowsWhatFits_data();
    void counterShowsWhatFits();
    void animationRunsItsRepetitionsThenStops();
    void animationShowsTheFrameOfItsStrip_data();
    void animationShowsTheFrameOfItsStrip();
    void animationStepsByHand();
    void picturesComeSharpOnADenseScreen();
    void packedPicturesReadAsTheyWerePainted();
    void damagedPackedPicturesAreRefused_data();
    void damagedPackedPicturesAreRefused();
    void animationLoopsUntilStoppedAndGoesOnWhereItStood();
    void soundPlaysSilentlyWithoutADevice();
    void soundSaysNothingWithoutACard();
    void screenSize_data();
    void screenSize();
    void boxesShowNamesAsTyped();
    void boxesBeforeTheBoardIsShownAreCentred();
    void brokenWordsReadWhole_data();
    void brokenWordsReadWhole();
    void programResources_data();
    void programResources();
    void sharpPicturesComeFromALibraryOfTheirOwn();
};

void WidgetsTest::counterShowsWhatFits_data() {
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("points") << 6 << 6000 << "6000";
    QTest::newRow("debt") << 6 << -300 << "-300";
    QTest::newRow("clothing") << 1 << 6 << "6";
    // A number that does not fit shows the nearest one that does: its last digits alone would
    // read as another number, a clock of 1000 seconds as "000".
    QTest::newRow("too long shows the largest") << 2 << 123 << "99";
    QTest::newRow("clock of 1000 seconds") << 3 << 1000 << "999";
    QTest::newRow("a million points") << 6 << 1000000 << "999999";
    QTest::newRow("a million in debt") << 6 << -1000000 << "-99999";
    QTest::newRow("the smallest int32") << 6 << std::numeric_limits<int>::min() << "-99999";
    QTest::newRow("a billion") << 6 << 1000000000 << "999999";
}

void WidgetsTest::counterShowsWhatFits() {
    QFETCH(int, digits);
    QFETCH(int, value);
    QFETCH(QString, shown);
    const LedCounter::Look look{.digits = digits, .lit = Qt::red, .unlit = Qt::black};
    LedCounter counter("lt", look);
    counter.setValue(value);
    QCOMPARE(counter.text(), shown);
    QCOMPARE(counter.value(), value);
    // Every character of the text is drawn lit, also the minus sign: never a blank display.
    counter.resize(counter.sizeHint());
    const QImage painted = counter.grab().toImage();
    for (int i = 0; i < shown.size(); ++i) {
        const QRect cell = counter.characterRect(i);
        int lit = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                lit += painted.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        QVERIFY2(lit > 0,
                 qPrintable(QStringLiteral("character %1 of %2 is dark").arg(i).arg(shown)));
    }
}

void WidgetsTest::animationRunsItsRepetitionsThenStops() {
    QPixmap strip(80, 10);
    strip.fill(Qt::green);
    FrameAnimation animation("act", QSize(10, 10));
    animation.setStrip(strip);
    QCOMPARE(animation.frameCount(), 8);
    animation.setInterval(1);
    animation.setRepetitions(3);
    QSignalSpy finished(&animation, &FrameAnimation::finished);
    animation.start();
    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.size(), 1);
    QVERIFY(!animation.isRunning());
    QCOMPARE(animation.currentFrame(), 0);
    QTest::qWait(20);
    QCOMPARE(finished.size(), 1);  // stays stopped after the last repetition
}

void WidgetsTest::animationShowsTheFrameOfItsStrip_data() {
    QTest::addColumn<int>("ratio");
    QTest::newRow("plain") << 1;
    QTest::newRow("high density") << 2;  // the strip's "@2x" twin
}

void WidgetsTest::animationShowsTheFrameOfItsStrip() {
    QFETCH(int, ratio);
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    QPixmap strip(30 * ratio, 10 * ratio);
    {
        QPainter p(&strip);
        for (int i = 0; i < 3; ++i)
            p.fillRect(i * 10 * ratio, 0, 10 * ratio, 10 * ratio, colours[i]);
    }
    strip.setDevicePixelRatio(ratio);
    FrameAnimation animation("act", QSize(10, 10));
    animation.setStrip(strip);
    QCOMPARE(animation.frameCount(), 3);
    for (int frame = 0; frame < 3; ++frame) {
        animation.showFrame(frame);
        const QImage shown = animation.grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), colours[frame]);
        QCOMPARE(shown.pixelColor(0, 0), colours[frame]);  // no neighbour bleeds in
    }
}

void WidgetsTest::animationStepsByHand() {
    QPixmap strip(80, 10);
    strip.fill(Qt::blue);
    FrameAnimation animation("act", QSize(10, 10));
    animation.setStrip(strip);
    animation.showFrame(0);
    for (int i = 0; i < 7; ++i) animation.showNextFrame();
    QCOMPARE(animation.currentFrame(), 7);
    animation.showNextFrame();
    QCOMPARE(animation.currentFrame(), 0);

    QSignalSpy clicked(&animation, &FrameAnimation::clicked);
    QTest::mouseClick(&animation, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(&animation, Qt::RightButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
}

void WidgetsTest::picturesComeSharpOnADenseScreen() {
    QTemporaryDir dir;
    auto write = [&](const QString& name, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(dir.filePath(name)));
    };
    write("board.png", {7, 5});
    write("board@2x.png", {14, 10});
    write("frame.png", {3, 4});

    const QImage ordinary = sharpImage(dir.filePath("board.png"), 1);
    QCOMPARE(ordinary.size(), QSize(7, 5));
    QCOMPARE(ordinary.devicePixelRatio(), 1.0);
    const QImage dense = sharpImage(dir.filePath("board.png"), 2);
    QCOMPARE(dense.size(), QSize(14, 10));
    QCOMPARE(dense.deviceIndependentSize(), QSizeF(7, 5));
    const QImage single = sharpImage(dir.filePath("frame.png"), 2);  // no twin: the picture
    QCOMPARE(single.deviceIndependentSize(), QSizeF(3, 4));
    QVERIFY(sharpImage(dir.filePath("missing.png"), 2).isNull());

    // Pictures from a library carry no name; the place they are meant for tells their ratio.
    QFile twin(dir.filePath("board@2x.png")), plain(dir.filePath("board.png"));
    QVERIFY(twin.open(QIODevice::ReadOnly) && plain.open(QIODevice::ReadOnly));
    const QByteArray twinBytes = twin.readAll(), plainBytes = plain.readAll();
    QCOMPARE(libraryPicture(twinBytes, {7, 5}).deviceIndependentSize(), QSizeF(7, 5));
    QCOMPARE(libraryPicture(twinBytes, {7, 5}).devicePixelRatio(), 2.0);
    QCOMPARE(libraryPicture(plainBytes, {7, 5}).devicePixelRatio(), 1.0);
    QCOMPARE(libraryPicture(twinBytes, {5, 5}).devicePixelRatio(), 1.0);  // not a twin's size
    QVERIFY(libraryPicture(QByteArray("no picture"), {7, 5}).isNull());
}

namespace {
// A picture with see-through, half see-through and opaque pixels in every colour channel.
QImage sampleImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(
                x, y,
                qRgba(x * 37 % 256, y * 59 % 256, (x + y) * 11 % 256, (x * 7 + y * 3) % 3 * 127));
    return image;
}

QByteArray packImage(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return packed_pixels::pack(reinterpret_cast<const quint32*>(pixels.constBits()), pixels.size(),
                               3);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
}  // namespace

void WidgetsTest::packedPicturesReadAsTheyWerePainted() {
    QTemporaryDir dir;
    const QImage board = sampleImage({13, 7}), sharp = sampleImage({26, 14});
    writeFile(dir.filePath("board.zpx"), packImage(board));
    writeFile(dir.filePath("board@2x.zpx"), packImage(sharp));
    writeFile(dir.filePath("frame.zpx"), packImage(board));

    const QImage ordinary = sharpImage(dir.filePath("board.zpx"), 1);
    QCOMPARE(ordinary.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(ordinary, board.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const QImage dense = sharpImage(dir.filePath("board.zpx"), 2);
    QImage sharpPixels = sharp.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    sharpPixels.setDevicePixelRatio(2);
    QCOMPARE(dense, sharpPixels);
    QCOMPARE(dense.deviceIndependentSize(), QSizeF(13, 7));
    QCOMPARE(sharpImage(dir.filePath("frame.zpx"), 2).deviceIndependentSize(), QSizeF(13, 7));
}

void WidgetsTest::damagedPackedPicturesAreRefused_data() {
    QTest::addColumn<QByteArray>("packed");
    const QByteArray good = packImage(sampleImage({13, 7}));
    const QByteArray frame = good.mid(12);
    auto header = [](const char* magic, quint32 width, quint32 height) {
        QByteArray h(magic, 4);
        for (quint32 n : {width, height})
            for (int i = 0; i < 4; ++i) h += char(n >> (8 * i) & 0xff);
        return h;
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(12);
    QTest::newRow("cut short") << good.chopped(5);
    QTest::newRow("other magic") << header("ZPX2", 13, 7) + frame;
    QTest::newRow("wider than the pixels") << header("ZPX1", 14, 7) + frame;
    QTest::newRow("no width") << header("ZPX1", 0, 7) + frame;
    // A side past the limit would ask for gigabytes before the frame is even looked at.
    QTest::newRow("huge") << header("ZPX1", 65536, 65536) + frame;
    // Every byte of the frame counts, down to the checksum at its end.
    for (const qsizetype at : {qsizetype(16), good.size() / 2, good.size() - 1}) {
        QByteArray flipped = good;
        flipped[at] = char(~flipped[at]);
        QTest::newRow(qPrintable(QStringLiteral("byte %1 damaged").arg(at))) << flipped;
    }
    QTest::newRow("a PNG named .zpx") << QByteArray("\x89PNG\r\n\x1a\n", 8) + frame;
}

void WidgetsTest::damagedPackedPicturesAreRefused() {
    QFETCH(QByteArray, packed);
    QTemporaryDir dir;
    writeFile(dir.filePath("board.zpx"), packed);
    QVERIFY(sharpImage(dir.filePath("board.zpx"), 1).isNull());
}

void WidgetsTest::animationLoopsUntilStoppedAndGoesOnWhereItStood() {
    QPixmap strip(150, 10);
    strip.fill(Qt::red);
    FrameAnimation animation("a1", QSize(10, 10));
    animation.setStrip(strip);
    animation.setInterval(1);
    QSignalSpy finished(&animation, &FrameAnimation::finished);
    animation.loop();
    // Round past frame 14 and on beyond frame 0: a loop has no last repetition.
    int last = 0;
    bool wrapped = false;
    QTRY_VERIFY_WITH_TIMEOUT((wrapped = wrapped || animation.currentFrame() < last,
                              last = animation.currentFrame(), wrapped && last > 0),
                             5000);
    QVERIFY(animation.isRunning());
    QCOMPARE(finished.size(), 0);

    animation.stop();
    const int stoppedOn = animation.currentFrame();
    QTest::qWait(20);
    QCOMPARE(animation.currentFrame(), stoppedOn);

    // Set running again, it goes on from the frame it shows, not from frame 0.
    animation.showFrame(12);
    animation.setInterval(1000);
    animation.loop();
    QVERIFY(animation.isRunning());
    QCOMPARE(animation.currentFrame(), 12);
}

void WidgetsTest::soundPlaysSilentlyWithoutADevice() {
    // The test environment forces SDL's dummy driver, as on a machine without sound.
    // SDL only takes over a signal that still has its default action, as in the program.
    struct sigaction testHandler {
    }, defaults{}, after{};
    defaults.sa_handler = SIG_DFL;
    sigaction(SIGTERM, &defaults, &testHandler);
    SdlSoundPlayer player;
    QByteArray wav("RIFF");
    wav += QByteArray::fromHex("2c000000") + "WAVEfmt " +
           QByteArray::fromHex("10000000010001002256000044ac00000200100064617461") +
           QByteArray::fromHex("08000000") + QByteArray(8, '\0');
    player.play(wav, true);
    QVERIFY(player.ready());
    // Sound must not take over the signals that end the program.
    sigaction(SIGTERM, &testHandler, &after);
    QVERIFY(after.sa_handler == SIG_DFL);
    player.play("not a sound", false);  // refused quietly
    player.stop();
    player.stop();
}

void WidgetsTest::soundSaysNothingWithoutACard() {
    // The test above once more, in a process of its own that asks for ALSA: on a machine
    // without a sound card ALSA fails, SDL falls back to silence, and the terminal stays quiet.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("alsa"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("soundPlaysSilentlyWithoutADevice")});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QByteArray printed = child.readAllStandardError();
    QVERIFY2(!printed.contains("ALSA"), printed.constData());
}

void WidgetsTest::screenSize_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("enough");
    QTest::newRow("800x600") << QSize(800, 600) << true;
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
    QTest::newRow("800x599") << QSize(800, 599) << false;
    QTest::newRow("799x600") << QSize(799, 600) << false;
}

void WidgetsTest::boxesShowNamesAsTyped() {
    // A player's name may look like markup; the box shows it as typed, to the eye and to a
    // screen reader.
    const QString text = QStringLiteral(
        "Minuspunkte eingefahren. <b>Kai</b> & Co macht jetzt "
        "einen Striptease.");
    QString read;
    const ModalWait answer = whenModal<QMessageBox>([&](QMessageBox* box) {
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            read = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        box->accept();
    });
    Boxes::message(nullptr, text);
    answer.cancel();
    QCOMPARE(read, text);
}

void WidgetsTest::brokenWordsReadWhole_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("broken word") << "Ver-\r\npackungsmaterial"
                                 << "Verpackungsmaterial";
    QTest::newRow("two in one text") << "diese Run-\r\nde bei min-\r\ndestens 17"
                                     << "diese Runde bei mindestens 17";
    QTest::newRow("as a label holds it") << "Po-\nsition"
                                         << "Position";
    QTest::newRow("umlaut after the break") << "Streichhöl-\r\nzer"
                                            << "Streichhölzer";
    QTest::newRow("capital after the break stays") << "Mini-\r\nSpiel"
                                                   << "Mini-\r\nSpiel";
    QTest::newRow("compound on one line stays") << "das Mini-Spiel"
                                                << "das Mini-Spiel";
    QTest::newRow("hyphen before a space stays") << "Ein- und\nAusgang"
                                                 << "Ein- und\nAusgang";
    QTest::newRow("plain line break stays") << "dem\r\nGlas"
                                            << "dem\r\nGlas";
}

void WidgetsTest::brokenWordsReadWhole() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(spokenText(shown), spoken);
    // A label shows its text as it is laid out and names it as it is read.
    QWidget parent;
    QLabel* label = makeLabel(&parent, "Label1", shown, QRect(0, 0, 100, 40), {}, Qt::white);
    QCOMPARE(label->text(), captionText(shown));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), captionText(spoken));
}

void WidgetsTest::screenSize() {
    QFETCH(QSize, screen);
    QFETCH(bool, enough);
    QString shown;
    const ModalWait answer = whenModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    QCOMPARE(screenIsLargeEnoughOrReport(screen), enough);
    answer.cancel();  // the check asks at once: a box that has not come by now never will
    QCOMPARE(shown.isEmpty(), enough);
    if (!enough)
        QVERIFY(
            shown.startsWith("Dieses Programm benötigt zur Ausführung eine "
                             "Bildschirmauflösung von mindestens 800 x 600 Pixel."));
}

void WidgetsTest::sharpPicturesComeFromALibraryOfTheirOwn() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Zwiebeltanz.rcc");
    QString shown;
    const ModalWait answer = whenModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    QVERIFY(!mountSharpPictures(path));  // none beside it: the game goes on without a word
    QVERIFY(QFile::copy(QStringLiteral(ZW_FIXTURE_LIBRARY), dir.filePath("Zwiebeltanz@2x.rcc")));
    const auto twins = mountSharpPictures(path);
    answer.cancel();
    QVERIFY(shown.isEmpty());
    QVERIFY(twins);
    QFile words(":/words");  // served beside the program's own resources
    QVERIFY(words.open(QIODevice::ReadOnly));
    QCOMPARE(words.readAll(), QByteArray("Zwiebel ").repeated(200));
}

void WidgetsTest::programResources_data() {
    QTest::addColumn<QString>("library");  // what is put in place
    QTest::addColumn<int>("keep");         // bytes of it to put in place; -1: none
    const QString own = QStringLiteral(ZW_FIXTURE_FIRST_FRAME);
    QTest::newRow("whole") << own << INT_MAX;
    QTest::newRow("missing") << own << -1;
    QTest::newRow("cut off") << own << 200;
    QTest::newRow("empty") << own << 0;
    // A sound library copied in its place is a well-formed library, but without the board's
    // pictures: the game once started with an empty board.
    QTest::newRow("another library") << QStringLiteral(ZW_FIXTURE_LIBRARY) << -2;
}

void WidgetsTest::programResources() {
    QFETCH(QString, library);
    QFETCH(int, keep);
    QTemporaryDir dir;
    const QString path = dir.filePath("Zwiebeltanz.rcc");
    if (keep >= 0 || keep == -2) {
        QFile good(library), copy(path);
        QVERIFY(good.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly));
        copy.write(keep == -2 ? good.readAll() : good.read(keep));
    }
    QString shown;
    const ModalWait answer = whenModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    const auto resources = mountProgramResources(path);
    answer.cancel();
    if (keep == INT_MAX) {
        QVERIFY(resources);
        QVERIFY(shown.isEmpty());
        QFile tone(":/tone");  // served to the rest of the program, compressed entries too
        QVERIFY(tone.open(QIODevice::ReadOnly));
        QVERIFY(tone.readAll().startsWith("RIFF"));
        QFile words(":/words");
        QVERIFY(words.open(QIODevice::ReadOnly));
        QCOMPARE(words.readAll(), QByteArray("Zwiebel ").repeated(200));
    } else {
        QVERIFY(!resources);
        QCOMPARE(shown, QStringLiteral("Die Datei »%1« fehlt oder ist beschädigt. Spielabbruch "
                                       "erforderlich.\nBitte überprüfen Sie die Verzeichnispfade "
                                       "und wiederholen Sie ggf. die Programminstallation.")
                            .arg(path));
        QVERIFY(!QFile::exists(":/tone"));
    }
}

void WidgetsTest::boxesBeforeTheBoardIsShownAreCentred() {
    // The boxes of the start (a start profile that is missing, a settings file that cannot be
    // read) come while the board is built but not yet shown, at the screen's upper left.
    QWidget board;
    board.setGeometry(0, 0, 300, 200);
    QRect placed;
    whenModal<QMessageBox>([&placed](QMessageBox* box) {
        placed = box->geometry();
        box->button(QMessageBox::Ok)->click();
    });
    Boxes::error(&board, QStringLiteral("Die Datei »start.zwp« kann nicht gefunden werden."));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((placed.center() - centre).manhattanLength() <= 4,
             qPrintable(QStringLiteral("box at %1,%2, screen centre %3,%4")
                            .arg(placed.center().x())
                            .arg(placed.center().y())
                            .arg(centre.x())
                            .arg(centre.y())));
}

QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
