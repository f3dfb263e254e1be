// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the game's pictures and writes them with the .qrc file that rcc
// packs into a resource library.
//
// Usage: zwpaint <game|events|abfall> <output folder> --draw <font files> --embed <font files>
//        zwpaint pack <output folder>
//        zwpaint icons <output folder> <icon name>
// Fonts after --draw are used for lettering; those after --embed are packed
// into the library under :/fonts/ for the game to use at run time.
//
// A picture is written in the form that keeps it smallest for what it shows (see Form). The
// PNG files are then shrunk to a palette (shrink.cmake), and "zwpaint pack" packs those of
// them that the board's first frame needs into packed pixels.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <vector>

#include "kit.h"
#include "pictures.h"
#include "rules/library/PackedPixels.h"

namespace {

enum class Form {
    // PNG, shrunk to a palette where that loses little.
    Png,
    // JPEG: the large backgrounds without transparency, a fifth to a third of their size as
    // a palette PNG (a painted surface has more shades than a palette holds). Kept under the
    // name the game asks for, "batkiller.png"; the game tells the two forms by their bytes.
    Jpeg,
    // Packed pixels (".zpx"): the board's first frame waits for these, and unpacking them
    // costs a fraction of decoding a PNG. Shrunk to a palette first, which halves them.
    Packed,
    // Packed pixels as painted, never shrunk: the bottle at rest must be the strip's first
    // frame to the pixel, and each shrunk on its own they would differ.
    PackedExact,
};

struct Picture {
    QString name;  // path inside the library, without ".png"
    QSize size;
    std::function<QImage()> paint;
    Form form = Form::Png;
};

// The pictures that "zwpaint pack" packs after they were shrunk, one path without ".png" a line.
const QString kPackList = QStringLiteral("pack.list");

bool saveJpeg(const QImage& img, const QString& path) {
    QImageWriter writer(path, "jpeg");
    writer.setQuality(85);
    writer.setOptimizedWrite(true);
    return writer.write(img.convertToFormat(QImage::Format_RGB32));
}

bool savePacked(const QImage& img, const QString& path) {
    const QImage pixels = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Pixels are packed row after row without gaps, as a 32-bit image always lies in memory.
    const QByteArray packed = zw::packed_pixels::pack(
        reinterpret_cast<const quint32*>(pixels.constBits()), pixels.size(), 19);
    QFile file(path);
    return !packed.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(packed) == packed.size();
}

std::vector<Picture> gamePictures() {
    using namespace zw;
    std::vector<Picture> pics = {
        {"pics/board", {700, 525}, paintBoard, Form::Packed},
        {"pics/bottle", {1600, 200}, paintBottleStrip, Form::PackedExact},
        {"pics/bottle_rest", {200, 200}, paintBottleAtRest, Form::PackedExact},
        {"pics/slotframe", {249, 409}, paintSlotFrame, Form::Packed},
        {"pics/planks", {256, 256}, paintPlanks, Form::Jpeg},
        {"pics/dropout", {401, 280}, paintDropout},
        {"pics/trophy", {450, 337}, paintTrophy},
        {"pics/merketauf", {381, 194}, paintMerketAuf},
        {"pics/gewonnen", {300, 75}, paintWon},
        {"pics/verloren", {300, 75}, paintLost},
        {"pics/highscore", {449, 351}, paintHighscore, Form::Jpeg},
        {"pics/card_blank", {250, 300}, paintBlankCard},
        {"pics/bat", {70, 70}, paintBat},
        {"pics/batkiller", {640, 480}, paintBatKiller, Form::Jpeg},
        {"pics/coins", {600, 450}, paintCoinTable, Form::Jpeg},
        {"pics/coin_back", {60, 60}, paintCoinBack},
        {"pics/dice_bg", {400, 300}, paintDiceBoard},
        {"pics/dice_roll", {186, 31}, paintRollingDice},
        {"pics/ridozazovi", {600, 450}, paintRidozazovi, Form::Jpeg},
        {"pics/blobs", {1800, 120}, paintBlobStrip},
        {"pics/gesang", {600, 450}, paintGesangBoard},
        {"pics/head0", {100, 167}, [] { return paintHead(false); }},
        {"pics/head1", {100, 167}, [] { return paintHead(true); }},
        {"pics/muelli", {550, 412}, paintMuelli, Form::Jpeg},
        {"pics/rudizez", {640, 510}, paintRudizez, Form::Jpeg},
        {"pics/match_h", {120, 25}, paintMatchLying},
        {"pics/match_v", {25, 120}, paintMatchStanding},
        {"pics/glass", {100, 100}, paintGlass},
        {"pics/marble", {361, 153}, paintMarble, Form::Jpeg},
        {"pics/darkwood", {417, 241}, paintDarkWood, Form::Jpeg},
    };
    for (int kind = 1; kind <= 4; ++kind)
        for (int lifted = 0; lifted <= 1; ++lifted)
            pics.push_back({QString("pics/bin%1_%2").arg(kind).arg(lifted),
                            {120, 180},
                            [kind, lifted] { return paintBin(kind, lifted); }});
    pics.push_back({"pics/infoscape", {480, 360}, paintInfoLandscape});
    for (int n = 1; n <= 5; ++n)
        pics.push_back(
            {QString("pics/credits%1").arg(n), {300, 113}, [n] { return paintCreditSlide(n); }});
    for (int v = 1; v <= 9; ++v)
        pics.push_back({QString("pics/coin%1").arg(v), {60, 60}, [v] { return paintCoin(v); }});
    for (int n = 1; n <= 6; ++n)
        pics.push_back({QString("pics/die%1").arg(n), {31, 31}, [n] { return paintDie(n); }});
    // The window icon, in every size the icon theme has.
    for (int size : kIconSizes)
        pics.push_back({QString("icons/zwiebeltanz-%1").arg(size), {size, size}, [size] {
                            return paintIcon(size);
                        }});
    return pics;
}

std::vector<Picture> eventPictures() {
    std::vector<Picture> pics;
    for (int n = 1; n <= 18; ++n)
        pics.push_back({QString("ev%1").arg(n), {250, 300}, [n] { return zw::paintEventCard(n); }});
    return pics;
}

std::vector<Picture> rubbishPictures() {
    std::vector<Picture> pics;
    for (const QString& name : zw::rubbishNames())
        pics.push_back({name, {150, 150}, [name] { return zw::paintRubbish(name); }});
    return pics;
}

int fail(const QString& message) {
    std::fprintf(stderr, "zwpaint: %s\n", qPrintable(message));
    return 1;
}

// The icon for the desktop: a hicolor theme tree with every size and the scalable version.
int writeIconTheme(const QDir& out, const QString& name) {
    for (int size : zw::kIconSizes) {
        const QString dir = QString("hicolor/%1x%1/apps").arg(size);
        const QString file = dir + "/" + name + ".png";
        if (!out.mkpath(dir) || !zw::paintIcon(size).save(out.filePath(file), "PNG"))
            return fail("cannot save " + file);
    }
    const QString file = "hicolor/scalable/apps/" + name + ".svg";
    out.mkpath("hicolor/scalable/apps");
    QFile svg(out.filePath(file));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(zw::iconSvg().toUtf8()) < 0 || !svg.flush())
        return fail("cannot write " + file);
    return 0;
}

// Packs the pictures of the pack list, shrunk by now, into packed pixels beside them.
int packShrunk(const QDir& out) {
    QFile list(out.filePath(kPackList));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail("cannot read " + list.fileName());
    for (const QString& name : QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QImage shrunk(out.filePath(name + ".png"));
        if (shrunk.isNull() || !savePacked(shrunk, out.filePath(name + ".zpx")))
            return fail("cannot pack " + name);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often have no session; give Qt the private runtime folder it wants.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") && argc > 2) {
        QString runtime = QDir(QString::fromLocal8Bit(argv[2])).absoluteFilePath(".runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return fail("usage: zwpaint <game|events|abfall> <folder> --draw F... --embed F...");
    const QString library = args[0];
    const QDir out(args[1]);
    if (library == "icons")
        return args.size() == 3 ? writeIconTheme(out, args[2])
                                : fail("usage: zwpaint icons <folder> <icon name>");
    if (library == "pack")
        return args.size() == 2 ? packShrunk(out) : fail("usage: zwpaint pack <folder>");

    QStringList drawFonts, embedFonts;
    QStringList* list = nullptr;
    for (const QString& a : args.mid(2)) {
        if (a == "--draw")
            list = &drawFonts;
        else if (a == "--embed")
            list = &embedFonts;
        else if (list)
            list->append(a);
        else
            return fail("unexpected argument " + a);
    }
    // The lettering must come from these files, never from whatever the
    // build machine happens to have installed, or builds would differ.
    QStringList loaded;
    for (const QString& f : drawFonts) {
        int id = QFontDatabase::addApplicationFont(f);
        if (id < 0) return fail("cannot load font " + f);
        loaded += QFontDatabase::applicationFontFamilies(id);
    }
    for (const QString& family :
         {zw::kSans, zw::kSerif, zw::kDisplay, zw::kBlackletter, zw::kComic, zw::kEmoji})
        if (!loaded.contains(family)) return fail("no font file given for " + family);

    std::vector<Picture> pictures;
    if (library == "game")
        pictures = gamePictures();
    else if (library == "events")
        pictures = eventPictures();
    else if (library == "abfall")
        pictures = rubbishPictures();
    else
        return fail("unknown library " + library);

    if (!out.mkpath(".")) return fail("cannot create " + out.path());
    // The program's own library is copied whole into memory at every start, so the twins that
    // only a dense screen uses go into a library of their own ("game@2x.qrc"); the other
    // libraries keep both.
    const bool twinsApart = library == "game";
    QFile qrcFile(out.filePath(library + ".qrc")), twinQrcFile(out.filePath(library + "@2x.qrc"));
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail("cannot write " + qrcFile.fileName());
    if (twinsApart && !twinQrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail("cannot write " + twinQrcFile.fileName());
    QTextStream qrc(&qrcFile), twinQrc(&twinQrcFile);
    QList<QTextStream*> written = {&qrc};
    if (twinsApart) written << &twinQrc;
    for (QTextStream* q : written) *q << "<RCC>\n  <qresource prefix=\"/\">\n";
    QStringList packList;
    // Each picture is painted twice: as it is, and at twice the size under Qt's "@2x" name,
    // which the game loads on a screen with a device pixel ratio above 1.
    for (const Picture& pic : pictures) {
        for (int scale : {1, 2}) {
            zw::PaintScale paintScale(scale);
            QImage img = pic.paint();
            const QString name = scale == 1 ? pic.name : pic.name + QString("@%1x").arg(scale);
            if (img.size() != pic.size * scale || img.devicePixelRatio() != scale)
                return fail(QString("%1 painted at %2x%3, ratio %4")
                                .arg(name)
                                .arg(img.width())
                                .arg(img.height())
                                .arg(img.devicePixelRatio()));
            const bool packed = pic.form == Form::Packed || pic.form == Form::PackedExact;
            const QString file = name + (packed                   ? ".zpx"
                                         : pic.form == Form::Jpeg ? ".jpg"
                                                                  : ".png");
            out.mkpath(QFileInfo(file).path());
            bool saved = false;
            switch (pic.form) {
                case Form::Png:
                    saved = img.save(out.filePath(file), "PNG");
                    break;
                case Form::Jpeg:
                    saved = saveJpeg(img, out.filePath(file));
                    break;
                case Form::Packed:
                    // As PNG for now, to be shrunk and then packed.
                    saved = img.save(out.filePath(name + ".png"), "PNG");
                    packList << name;
                    break;
                case Form::PackedExact:
                    saved = savePacked(img, out.filePath(file));
                    break;
            }
            if (!saved) return fail("cannot save " + file);
            // The game looks pictures up by path, event cards and rubbish by bare name; a JPEG
            // keeps the name the game asks for.
            const QString alias =
                library == "game" ? (pic.form == Form::Jpeg ? name + ".png" : file) : name;
            (twinsApart && scale == 2 ? twinQrc : qrc)
                << "    <file alias=\"" << alias << "\">" << file << "</file>\n";
        }
    }
    if (library == "game")
        for (const QString& f : embedFonts)
            qrc << "    <file alias=\"fonts/" << QFileInfo(f).fileName() << "\">" << f
                << "</file>\n";
    for (QTextStream* q : written) {
        *q << "  </qresource>\n</RCC>\n";
        q->flush();
        if (q->status() != QTextStream::Ok) return fail("cannot write the .qrc files");
    }
    QFile packFile(out.filePath(kPackList));
    if (!packFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        packFile.write((packList.join('\n') + '\n').toUtf8()) < 0 || !packFile.flush())
        return fail("cannot write " + packFile.fileName());
    return 0;
}
