// SPDX-License-Identifier: GPL-3.0-or-later
// Opens every resource library the build produced and checks it against
// what the game looks up: names, picture sizes and their sharp twins, sound
// format, lengths and loudness, and the spots on the pictures where the game
// draws text or widgets. Sounds are decoded by SDL_mixer, as the game plays them.

#include "../common/loudness.h"
#include "rules/library/OlgaLines.h"
#include "rules/minigames/EventCards.h"
#include "ui/board/FieldTable.h"
#include "ui/kit/WindowKit.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {
// The window icon comes in every size of the desktop's icon theme.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QStringList numbered(const QString& prefix, int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i) names << prefix + QString::number(i);
    return names;
}

constexpr int kRate = 22050;

// A sound as its library holds it (the file's own header) and as the game hears it (decoded by
// SDL_mixer, opened below at the game's rate, in mono).
struct Sound {
    QByteArray codec;  // "vorbis" for Ogg Vorbis, "pcm" for 16-bit PCM WAV
    int rate = 0, channels = 0;
    QList<qint16> samples;
    double seconds() const { return double(samples.size()) / double(kRate); }
};

quint32 le32(const QByteArray& b, qsizetype at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// The codec, channels and rate the file declares: a RIFF file's "fmt " chunk (walking the
// chunks, so extra chunks before it are fine), or the identification header that opens an Ogg
// Vorbis stream.
bool readHeader(const QByteArray& bytes, Sound& out) {
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE") {
        for (qsizetype at = 12; at + 8 <= bytes.size();) {
            const qsizetype size = le32(bytes, at + 4), body = at + 8;
            if (bytes.mid(at, 4) == "fmt " && body + 16 <= bytes.size()) {
                const int format = quint8(bytes[body]) | quint8(bytes[body + 1]) << 8;
                const int bits = quint8(bytes[body + 14]) | quint8(bytes[body + 15]) << 8;
                out.codec = format == 1 && bits == 16 ? "pcm" : "other wav";
                out.channels = quint8(bytes[body + 2]);
                out.rate = int(le32(bytes, body + 4));
                return true;
            }
            at = body + size + (size & 1);
        }
        return false;
    }
    // The first page holds one packet: 27 bytes of page header, a segment table as long as
    // its byte 26 says, then "\x01vorbis", the version, the channels and the rate.
    if (!bytes.startsWith("OggS") || bytes.size() < 28) return false;
    const qsizetype packet = 27 + quint8(bytes[26]);
    if (bytes.size() < packet + 16 || bytes.mid(packet, 7) != QByteArray("\x01vorbis", 7))
        return false;
    out.codec = "vorbis";
    out.channels = quint8(bytes[packet + 11]);
    out.rate = int(le32(bytes, packet + 12));
    return true;
}

// Reads the header and decodes the samples; false for a file SDL_mixer cannot play.
bool decode(const QByteArray& bytes, Sound& out) {
    if (!readHeader(bytes, out)) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return false;
    const auto* pcm = reinterpret_cast<const qint16*>(chunk->abuf);
    out.samples = QList<qint16>(pcm, pcm + chunk->alen / 2);
    Mix_FreeChunk(chunk);
    return true;
}

int peak(const QList<qint16>& samples) {
    int m = 0;
    for (qint16 x : samples) m = std::max(m, std::abs(int(x)));
    return m;
}

double loudnessOf(const Sound& s) {
    return zw::loudness::integrated(s.samples.constData(), std::size_t(s.samples.size()), kRate,
                                    32768.0);
}

double meanLuma(const QImage& img, const QRect& r) {
    double sum = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) sum += qGray(img.pixel(x, y));
    return sum / (r.width() * r.height());
}

// The fundamental of a sung tone, in Hz: the first strong peak of the autocorrelation over a
// stretch from its middle.
double pitch(const Sound& s) {
    QList<double> x;
    for (qint16 sample : s.samples) x << sample;
    const qsizetype from = qsizetype(0.25 * kRate), to = qMin(x.size(), qsizetype(0.45 * kRate));
    auto correlation = [&](int lag) {
        double sum = 0;
        for (qsizetype i = from; i + lag < to; ++i) sum += x[i] * x[i + lag];
        return sum / double(to - from - lag);
    };
    const int shortest = kRate / 1100, longest = kRate / 120;
    QList<double> r;
    for (int lag = 0; lag <= longest + 1; ++lag) r << (lag >= shortest - 1 ? correlation(lag) : 0);
    double best = 0;
    for (int lag = shortest; lag <= longest; ++lag) best = std::max(best, r[lag]);
    for (int lag = shortest; lag <= longest; ++lag)
        if (r[lag] >= 0.85 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])
            return double(kRate) / lag;
    return 0;
}

int alphaAt(const QImage& img, QPointF p) {
    return qAlpha(img.pixel(p.toPoint()));
}

// The twin painted for high-density screens: "board.png" has "board@2x.png", "board.zpx" has
// "board@2x.zpx", "ev1" has "ev1@2x".
const QRegularExpression kTwinName(QStringLiteral("^(.*)@2x(\\.png|\\.zpx)?$"));
QString twinOf(const QString& name) {
    for (const QLatin1String suffix : {QLatin1String(".png"), QLatin1String(".zpx")})
        if (name.endsWith(suffix)) return name.chopped(4) + "@2x" + suffix;
    return name + "@2x";
}

// A picture as the game reads it: PNG, or packed pixels for the board's first frame.
QImage readPicture(const QString& path) {
    return zw::sharpImage(path, 1);
}

// Mean difference per channel (0..255) between two pictures of the same size, as they show: with
// the colours weighted by their opacity, so that the colour a clear pixel happens to keep (which
// a palette picture chooses freely) does not count.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum +=
                std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                std::abs(qBlue(p[col]) - qBlue(q[col])) + std::abs(qAlpha(p[col]) - qAlpha(q[col]));
    }
    return sum / (4.0 * x.width() * x.height());
}

// How long each spoken line may run, in seconds: one table for every line of the game. A line
// should be over about when its moment is: the outcome popup shows for one second and the board
// then waits for the next spin; after won comment 3 the replay box comes at 2.5 s, after 18 the
// mock box at 3.5 s; an event card stays until it is clicked; the singing lesson's tones come
// 750 ms apart and its greeting leads into the first tone; a freed glass in the match duel is
// followed by the next move at once.
double speechLimit(const QString& library, const QString& name) {
    const QString lib = library.toUpper();
    if (lib == "NARRATIONS.DLL") return 15.0;
    if (lib == "OLGA05.DLL") return name == "Hallo" ? 3.8 : 0.75;
    if (lib == "OLGA06.DLL") {
        if (name == "Gewonnen3") return 3.0;
        if (name == "Dochnicht") return 5.0;
        return 4.0;
    }
    if (lib == "OLGA15.DLL") return 5.0;
    if (lib == "OLGA07.DLL") return 7.0;
    if (lib == "OLGA02.DLL") return 3.5;
    return 5.5;  // the event cards' comments
}
}  // namespace

class CheckAssets : public QObject {
    Q_OBJECT

    QDir dir_;
    QStringList registered_;
    // Every line of the speech tables: which table, the library and the resource.
    struct SpokenLine {
        QString table, library, name;
    };
    QList<SpokenLine> spoken_;

    // Maps a library under its own root so names of different libraries cannot clash.
    QString root(const QString& file) {
        QString r = "/lib/" + QString(file).replace('.', '_');
        if (!registered_.contains(file)) {
            if (!QResource::registerResource(dir_.filePath(file), r)) return {};
            registered_ << file;
        }
        return ":" + r + "/";
    }

    // A sound of a library, read and decoded as the game plays it.
    bool sound(const QString& file, const QString& name, Sound& out) {
        QFile f(root(file) + name);
        return f.open(QIODevice::ReadOnly) && decode(f.readAll(), out);
    }

    QImage pic(const QString& name) {
        const QString library = name.endsWith("@2x") ? "Zwiebeltanz@2x.rcc" : "Zwiebeltanz.rcc";
        const QString path = root(library) + "pics/" + name;
        return readPicture(QFile::exists(path + ".zpx") ? path + ".zpx" : path + ".png");
    }

    static QStringList rubbish() {
        QStringList names;
        for (const char* kind : {"ap", "bio", "gs", "rm"}) names << numbered(kind, 10);
        return names;
    }

    // The introductions' narrations, as the game names them.
    static QStringList narrations() {
        QStringList names;
        for (int field = 1; field < zw::kEventField; ++field) names << zw::narrationOf(field);
        return names;
    }

    static QMap<QString, QStringList> expectedLibraries() {
        QStringList pics = {
            "board.zpx",     "bottle.zpx",     "bottle_rest.zpx", "slotframe.zpx",  "planks.png",
            "dropout.png",   "trophy.png",     "merketauf.png",   "gewonnen.png",   "verloren.png",
            "highscore.png", "card_blank.png", "bat.png",         "batkiller.png",  "coins.png",
            "coin_back.png", "dice_bg.png",    "dice_roll.png",   "ridozazovi.png", "blobs.png",
            "gesang.png",    "head0.png",      "head1.png",       "muelli.png",     "rudizez.png",
            "match_h.png",   "match_v.png",    "glass.png",       "marble.png",     "darkwood.png"};
        for (int kind = 1; kind <= 4; ++kind)
            for (int lid = 0; lid <= 1; ++lid) pics << QString("bin%1_%2.png").arg(kind).arg(lid);
        pics << "infoscape.png";
        for (int i = 1; i <= 5; ++i) pics << QString("credits%1.png").arg(i);
        for (int i = 1; i <= 9; ++i) pics << QString("coin%1.png").arg(i);
        for (int i = 1; i <= 6; ++i) pics << QString("die%1.png").arg(i);
        QStringList game;
        for (const QString& p : pics) game << "pics/" + p;
        for (int size : kIconSizes) game << QString("icons/zwiebeltanz-%1.png").arg(size);
        for (const char* f : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                              "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf",
                              "LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"})
            game << QString("fonts/") + f;
        auto olga = [](const zw::OlgaLines& lines) { return numbered(lines.prefix, lines.count); };
        QMap<QString, QStringList> libraries{
            {"Zwiebeltanz.rcc", game},
            {"Zwiebeltanz@2x.rcc", {}},  // the twins only
            {"Events.dll", numbered("ev", zw::kEventCardCount)},
            {"JINGLES.DLL", numbered("d", 10)},
            {"SFX.DLL",
             {"Repay", "Bat_Hallo", "Bat_Hit", "Bat_Verpennt", "C_move", "C_21", "C_Zuviel",
              "FW_Wuerfeln", "FW_Sechs", "FW_Eins", "D_Blubbern", "M_da", "M_Auf", "M_zu",
              "M_Falsch", "S_Weg"}},
            {"MMRES001.DLL", {"Intro"}},
            {"MMRES002.DLL", {"Score"}},
            {"MMRES003.DLL", {"Sieg", "Ausscheiden"}},
            {"Narrations.DLL", narrations()},
            {"OLGA05.DLL", QStringList{"Hallo"} << numbered("waah", 5)},
            {"Abfall.dll", rubbish()},
            // Olga's lines, as many as the game draws from.
            {zw::kOlgaGreetings.libraryName(), olga(zw::kOlgaGreetings)},
            {zw::kOlgaDuelComments.libraryName(), olga(zw::kOlgaDuelComments)},
            {zw::kOlgaWinComments.libraryName(), olga(zw::kOlgaWinComments)
                                                     << zw::kOlgaTakesItBack},
            {zw::kOlgaLossComments.libraryName(), olga(zw::kOlgaLossComments)},
        };
        // Her comments on the event cards; cards of one kind share theirs.
        for (const zw::EventCard& card : zw::kEventCards)
            libraries[card.commentLibrary] = numbered(card.commentPrefix, zw::kOlgaCardComments);
        return libraries;
    }

    // Every file below the root, with paths relative to it.
    static QStringList entries(const QString& base, const QString& sub = {}) {
        QStringList out;
        QDir d(base + sub);
        for (const QString& f : d.entryList(QDir::Files)) out << sub + f;
        for (const QString& s : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            out << entries(base, sub + s + "/");
        return out;
    }

  private slots:
    void initTestCase() {
        QByteArray env = qgetenv("ZW_ASSET_DIR");
        QVERIFY2(!env.isEmpty(), "ZW_ASSET_DIR must name the folder with the libraries");
        dir_ = QDir(QString::fromLocal8Bit(env));
        // The decoder needs an open device, which converts every sound to its format: the
        // game's rate, in mono. No sound is played, so no sound card is needed.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        QVERIFY2(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0, SDL_GetError());
        QVERIFY2(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0, Mix_GetError());
        int rate = 0, channels = 0;
        Uint16 format = 0;
        QVERIFY(Mix_QuerySpec(&rate, &format, &channels));
        QCOMPARE(rate, kRate);
        QCOMPARE(channels, 1);
        QCOMPARE(format, Uint16(AUDIO_S16SYS));

        const QByteArray speech = qgetenv("ZW_SPEECH_DIR");
        QVERIFY2(!speech.isEmpty(), "ZW_SPEECH_DIR must name the folder with the speech tables");
        const QDir tables(QString::fromLocal8Bit(speech));
        for (const QString& table : tables.entryList({"*.tsv"}, QDir::Files)) {
            if (table == "pronunciation.tsv") continue;  // how words are said, no lines
            QFile f(tables.filePath(table));
            QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
            while (!f.atEnd()) {
                const QString line = QString::fromUtf8(f.readLine()).trimmed();
                if (line.isEmpty() || line.startsWith('#')) continue;
                const QStringList fields = line.split('\t');
                QVERIFY2(fields.size() == 3, qPrintable(table + ": " + line));
                spoken_.append({table, fields[0], fields[1]});
            }
        }
        QVERIFY2(spoken_.size() > 150, "the speech tables should hold every spoken line");
    }

    void cleanupTestCase() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void libraryHoldsExactlyItsResources_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("names");
        const auto libs = expectedLibraries();
        for (auto it = libs.begin(); it != libs.end(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }
    void libraryHoldsExactlyItsResources() {
        QFETCH(QString, file);
        QFETCH(QStringList, names);
        QString base = root(file);
        QVERIFY2(!base.isEmpty(), qPrintable("cannot open " + dir_.filePath(file)));
        // The sharp twins of pictures have a test of their own.
        QStringList found = entries(base);
        found.removeIf([](const QString& n) { return kTwinName.match(n).hasMatch(); });
        found.sort();
        names.sort();
        QCOMPARE(found, names);
        for (const QString& n : names) {
            QFile f(base + n);
            QVERIFY2(f.open(QIODevice::ReadOnly) && f.size() > 0, qPrintable(n + " is empty"));
        }
    }

    void soundsArePlayable_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<double>("minSeconds");
        const auto libs = expectedLibraries();
        for (auto it = libs.begin(); it != libs.end(); ++it) {
            if (it.key().startsWith("Zwiebeltanz") || it.key() == "Events.dll" ||
                it.key() == "Abfall.dll")
                continue;
            // Spoken rules take a while; everything else just has to be audible.
            double min = it.key() == "Narrations.DLL" ? 5.0 : 0.2;
            QTest::newRow(qPrintable(it.key())) << it.key() << it.value() << min;
        }
    }
    void soundsArePlayable() {
        QFETCH(QString, file);
        QFETCH(QStringList, names);
        QFETCH(double, minSeconds);
        QSet<QByteArray> seen;
        for (const QString& n : names) {
            Sound s;
            QVERIFY2(sound(file, n, s), qPrintable(n + " is no sound SDL_mixer can play"));
            // Ogg Vorbis, but for the one sound the game loops: PCM, whose repeats join sample
            // for sample (an encoder shapes a sound's ends anew, and every repeat would click).
            const QByteArray codec = file == "SFX.DLL" && n == "D_Blubbern" ? "pcm" : "vorbis";
            QCOMPARE(s.codec, codec);
            QCOMPARE(s.channels, 1);
            QCOMPARE(s.rate, kRate);
            QVERIFY2(s.seconds() >= minSeconds, qPrintable(n + " is too short"));
            int p = peak(s.samples);
            QVERIFY2(p > 3000, qPrintable(n + " is (nearly) silent"));
            QVERIFY2(p < 32767, qPrintable(n + " clips"));
            // Each resource is its own tune or line; a copy means a wrong table entry.
            const QByteArray hash = QCryptographicHash::hash(
                QByteArrayView(reinterpret_cast<const char*>(s.samples.constData()),
                               s.samples.size() * 2),
                QCryptographicHash::Sha1);
            QVERIFY2(!seen.contains(hash), qPrintable(n + " duplicates another resource"));
            seen.insert(hash);
        }
    }

    void soundLengths_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        // Jingles last exactly one spin of the bottle.
        const double spins[10] = {3.2, 3.6, 3.6, 3.6, 3.6, 4.0, 3.6, 4.4, 4.0, 4.4};
        for (int i = 0; i < 10; ++i) {
            QString n = QString("d%1").arg(i + 1);
            QTest::newRow(qPrintable(n))
                << "JINGLES.DLL" << n << spins[i] - 0.05 << spins[i] + 0.05;
        }
        QTest::newRow("C_21") << "SFX.DLL"
                              << "C_21" << 0.3 << 1.0;
        QTest::newRow("C_Zuviel") << "SFX.DLL"
                                  << "C_Zuviel" << 0.3 << 0.92;
        QTest::newRow("FW_Wuerfeln") << "SFX.DLL"
                                     << "FW_Wuerfeln" << 1.2 << 1.6;
        QTest::newRow("Sieg") << "MMRES003.DLL"
                              << "Sieg" << 3.5 << 4.5;
        QTest::newRow("Ausscheiden") << "MMRES003.DLL"
                                     << "Ausscheiden" << 2.5 << 3.5;
        QTest::newRow("Score") << "MMRES002.DLL"
                               << "Score" << 2.5 << 3.5;
        // The lesson's greeting ends before the first tone, 3.8 s after it starts; each tone
        // ends before the next one, 850 ms later, and before a click's 750 ms are up.
        QTest::newRow("Hallo") << "OLGA05.DLL"
                               << "Hallo" << 0.5 << 3.6;
        for (const QString& n : numbered("waah", 5))
            QTest::newRow(qPrintable(n)) << "OLGA05.DLL" << n << 0.3 << 0.75;
        // A bat that got away whooshes off before the next tick of Daz-Udivar's first paces.
        QTest::newRow("Bat_Verpennt") << "SFX.DLL"
                                      << "Bat_Verpennt" << 0.3 << 0.65;
        // Items bought back at the victory ring one after another, every 450 ms.
        QTest::newRow("Repay") << "SFX.DLL"
                               << "Repay" << 0.2 << 0.45;
        // Rozid's wrong-bin buzzer fits into the 625 ms freeze after a miss.
        QTest::newRow("M_Falsch") << "SFX.DLL"
                                  << "M_Falsch" << 0.2 << 0.625;
        // A spoken introduction keeps to fifteen seconds.
        for (const char* n : {"Gesang", "Muelli", "Rudizez"})
            QTest::newRow(n) << "Narrations.DLL" << n << 8.0 << 15.0;
        // The credits change every 3.5 s; the music carries the five slides and the empty end.
        QTest::newRow("Intro") << "MMRES001.DLL"
                               << "Intro" << 17.5 << 19.0;
    }
    void soundLengths() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(double, from);
        QFETCH(double, to);
        Sound s;
        QVERIFY(sound(file, name, s));
        QVERIFY2(s.seconds() >= from && s.seconds() <= to,
                 qPrintable(QString("%1 lasts %2 s").arg(name).arg(s.seconds())));
    }

    void pictureSizes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QList<std::pair<const char*, QSize>> game = {
            {"board", {700, 525}},      {"bottle", {1600, 200}},   {"bottle_rest", {200, 200}},
            {"slotframe", {249, 409}},  {"planks", {256, 256}},    {"dropout", {401, 280}},
            {"trophy", {450, 337}},     {"merketauf", {381, 194}}, {"gewonnen", {300, 75}},
            {"verloren", {300, 75}},    {"highscore", {449, 351}}, {"card_blank", {250, 300}},
            {"bat", {70, 70}},          {"batkiller", {640, 480}}, {"coins", {600, 450}},
            {"coin_back", {60, 60}},    {"dice_bg", {400, 300}},   {"dice_roll", {186, 31}},
            {"ridozazovi", {600, 450}}, {"blobs", {1800, 120}},    {"gesang", {600, 450}},
            {"head0", {100, 167}},      {"head1", {100, 167}},     {"muelli", {550, 412}},
            {"infoscape", {480, 360}}};
        for (auto [name, size] : game) {
            const bool packed =
                QByteArrayList{"board", "bottle", "bottle_rest", "slotframe"}.contains(name);
            QTest::newRow(name) << "Zwiebeltanz.rcc"
                                << QString("pics/%1%2").arg(name, packed ? ".zpx" : ".png") << size;
        }
        for (int i = 1; i <= 9; ++i)
            QTest::newRow(qPrintable(QString("coin%1").arg(i)))
                << "Zwiebeltanz.rcc" << QString("pics/coin%1.png").arg(i) << QSize(60, 60);
        for (int i = 1; i <= 5; ++i)
            QTest::newRow(qPrintable(QString("credits%1").arg(i)))
                << "Zwiebeltanz.rcc" << QString("pics/credits%1.png").arg(i) << QSize(300, 113);
        for (int i = 1; i <= 6; ++i)
            QTest::newRow(qPrintable(QString("die%1").arg(i)))
                << "Zwiebeltanz.rcc" << QString("pics/die%1.png").arg(i) << QSize(31, 31);
        for (int size : kIconSizes)
            QTest::newRow(qPrintable(QString("icon%1").arg(size)))
                << "Zwiebeltanz.rcc" << QString("icons/zwiebeltanz-%1.png").arg(size)
                << QSize(size, size);
        for (int i = 1; i <= 18; ++i)
            QTest::newRow(qPrintable(QString("ev%1").arg(i)))
                << "Events.dll" << QString("ev%1").arg(i) << QSize(250, 300);
        for (int kind = 1; kind <= 4; ++kind)
            for (int lid = 0; lid <= 1; ++lid)
                QTest::newRow(qPrintable(QString("bin%1_%2").arg(kind).arg(lid)))
                    << "Zwiebeltanz.rcc" << QString("pics/bin%1_%2.png").arg(kind).arg(lid)
                    << QSize(120, 180);
        for (const QString& n : rubbish())
            QTest::newRow(qPrintable(n)) << "Abfall.dll" << n << QSize(150, 150);
    }
    void pictureSizes() {
        QFETCH(QString, file);
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QImage img = readPicture(root(file) + path);
        QVERIFY2(!img.isNull(), qPrintable(path + " is no readable picture"));
        QCOMPARE(img.size(), size);
    }

    // Every picture of every library has its twin for high-density screens at exactly twice
    // the size, painted from the same drawing: scaled down, the twin matches the picture.
    void everyPictureHasItsSharpTwin() {
        int pictures = 0;
        const QStringList files = dir_.entryList({"*.dll", "*.DLL", "*.rcc"}, QDir::Files);
        for (const QString& file : files) {
            const QString base = root(file);
            QVERIFY2(!base.isEmpty(), qPrintable("cannot open " + file));
            const QStringList names = entries(base);
            // The program's own library keeps the twins in one of their own beside it.
            const QString twinBase = file == "Zwiebeltanz.rcc" ? root("Zwiebeltanz@2x.rcc") : base;
            const QStringList originals =
                file == "Zwiebeltanz@2x.rcc" ? entries(root("Zwiebeltanz.rcc")) : names;
            for (const QString& name : names) {
                QImageReader reader(base + name);
                if (!reader.canRead() && !name.endsWith(".zpx")) continue;  // a sound or a font
                const QString where = file + ": " + name;
                const auto twin = kTwinName.match(name);
                if (twin.hasMatch()) {
                    QVERIFY2(originals.contains(twin.captured(1) + twin.captured(2)),
                             qPrintable(where + " is a twin without its picture"));
                    continue;
                }
                ++pictures;
                const QImage picture = readPicture(base + name);
                const QImage sharp = readPicture(twinBase + twinOf(name));
                QVERIFY2(!sharp.isNull(), qPrintable(where + " has no twin " + twinOf(name)));
                QCOMPARE(sharp.size(), picture.size() * 2);
                // In 32 bits: Qt 6.4 crashes smoothly scaling some of the pictures kept with a
                // palette as it reads them (the game never scales a picture itself).
                const QImage down =
                    sharp.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                        .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const double difference = meanDifference(down, picture);
                QVERIFY2(
                    difference < 12,
                    qPrintable(QString("%1: the twin differs by %2").arg(where).arg(difference)));
            }
        }
        QVERIFY2(pictures > 40, "the libraries should hold the game's pictures");
    }

    // Each of Olga's lines and each narration in the speech tables stays within its moment.
    void spokenLinesKeepToTheirMoment() {
        for (const SpokenLine& line : spoken_) {
            Sound s;
            QVERIFY2(sound(line.library, line.name, s),
                     qPrintable(line.library + " lacks " + line.name));
            const double limit = speechLimit(line.library, line.name);
            QVERIFY2(s.seconds() < limit,
                     qPrintable(QString("%1 %2 runs %3 s, must stay under %4 s")
                                    .arg(line.library, line.name)
                                    .arg(s.seconds(), 0, 'f', 2)
                                    .arg(limit)));
        }
    }

    // Every sound plays at one loudness, as the ear hears it, so that the player never reaches
    // for the volume: the spoken lines of both speakers within 3 dB of each other, the effects
    // and tunes likewise and at the level of the speech, and the five tones of the singing
    // lesson, which the player must tell apart by their pitch alone, within 1 dB.
    void soundsShareOneLoudness() {
        struct Group {
            QString name;
            double spread;  // the most the loudest and the softest may lie apart, in dB
            QList<std::pair<double, QString>> measured = {};
        };
        Group olga{"Olga", 3}, narrator{"narrator", 3}, speech{"spoken lines", 3},
            effects{"effects and music", 3}, tones{"tones", 1};
        auto measure = [this](Group& group, const QString& file, const QString& name) {
            Sound s;
            if (!sound(file, name, s)) return false;
            group.measured.append({loudnessOf(s), file + " " + name});
            return true;
        };
        for (const SpokenLine& line : spoken_) {
            QVERIFY2(
                measure(line.table == "narrations.tsv" ? narrator : olga, line.library, line.name),
                qPrintable(line.library + " lacks " + line.name));
            measure(speech, line.library, line.name);
        }
        const auto libs = expectedLibraries();
        for (const char* file :
             {"SFX.DLL", "JINGLES.DLL", "MMRES001.DLL", "MMRES002.DLL", "MMRES003.DLL"})
            for (const QString& name : libs[file]) QVERIFY(measure(effects, file, name));
        for (const QString& name : numbered("waah", 5)) QVERIFY(measure(tones, "OLGA05.DLL", name));

        auto median = [](Group group) {
            std::sort(group.measured.begin(), group.measured.end());
            return group.measured[group.measured.size() / 2].first;
        };
        const double level = median(speech);
        for (Group* group : {&olga, &narrator, &speech, &effects, &tones}) {
            const auto [softest, loudest] =
                std::minmax_element(group->measured.begin(), group->measured.end());
            const QString range = QString("%1: %2 sounds, from %3 LUFS (%4) to %5 LUFS (%6)")
                                      .arg(group->name)
                                      .arg(group->measured.size())
                                      .arg(softest->first, 0, 'f', 2)
                                      .arg(softest->second)
                                      .arg(loudest->first, 0, 'f', 2)
                                      .arg(loudest->second);
            qInfo("%s", qPrintable(range));
            QVERIFY2(loudest->first - softest->first <= group->spread, qPrintable(range));
            QVERIFY2(std::abs(median(*group) - level) <= 1.5,
                     qPrintable(QString("%1 lie at %2 LUFS, the spoken lines at %3 LUFS")
                                    .arg(group->name)
                                    .arg(median(*group), 0, 'f', 2)
                                    .arg(level, 0, 'f', 2)));
        }
    }

    void fontsLoad() {
        for (const QString& f : QDir(root("Zwiebeltanz.rcc") + "fonts").entryList()) {
            QFile file(root("Zwiebeltanz.rcc") + "fonts/" + f);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0, qPrintable(f));
        }
    }

    // Where the game draws its own text or buttons, the picture must stay dark.
    void textSpotsAreDark_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<double>("maxLuma");
        QTest::newRow("dropout name") << "dropout" << QRect(128, 64, 265, 32) << 10.0;
        QTest::newRow("dropout text") << "dropout" << QRect(152, 112, 238, 96) << 10.0;
        QTest::newRow("dropout button") << "dropout" << QRect(216, 240, 90, 30) << 10.0;
        QTest::newRow("trophy plate") << "trophy" << QRect(144, 296, 161, 22) << 40.0;
        QTest::newRow("merketauf button") << "merketauf" << QRect(126, 160, 129, 25) << 10.0;
        QTest::newRow("batkiller counters") << "batkiller" << QRect(294, 352, 47, 94) << 40.0;
        QTest::newRow("batkiller label") << "batkiller" << QRect(24, 464, 593, 13) << 60.0;
        QTest::newRow("gewonnen corner") << "gewonnen" << QRect(0, 0, 4, 4) << 10.0;
        QTest::newRow("rudizez rules") << "rudizez" << QRect(440, 88, 193, 120) << 50.0;
        QTest::newRow("marble under the yellow lines") << "marble" << QRect(0, 0, 361, 54) << 60.0;
        QTest::newRow("result wood") << "darkwood" << QRect(0, 0, 417, 241) << 50.0;
        for (int n = 0; n < 4; ++n) {
            int dy = 80 * n;
            // Slot frame: name label plus points counter, and the clothing counter.
            QTest::newRow(qPrintable(QString("slot %1 left").arg(n + 1)))
                << "slotframe" << QRect(32, 48 + dy, 121, 54) << 30.0;
            QTest::newRow(qPrintable(QString("slot %1 right").arg(n + 1)))
                << "slotframe" << QRect(176, 48 + dy, 43, 64) << 30.0;
        }
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(QString("highscore row %1").arg(i + 1)))
                << "highscore" << QRect(104, 106 + 36 * i, 252, 21) << 40.0;
        QTest::newRow("gesang rules") << "gesang" << QRect(42, 74, 489, 66) << 50.0;
        QTest::newRow("gesang round") << "gesang" << QRect(536, 392, 48, 54) << 30.0;
        QTest::newRow("muelli counters") << "muelli" << QRect(486, 246, 58, 120) << 30.0;
        QTest::newRow("muelli rules") << "muelli" << QRect(2, 370, 544, 40) << 60.0;
    }
    void textSpotsAreDark() {
        QFETCH(QString, picture);
        QFETCH(QRect, area);
        QFETCH(double, maxLuma);
        QImage img = pic(picture);
        QVERIFY(!img.isNull());
        double luma = meanLuma(img, area);
        QVERIFY2(luma <= maxLuma, qPrintable(QString("mean brightness %1").arg(luma)));
    }

    // Star k lies k*45 degrees clockwise from the top of the ring round the bottle.
    void boardStarsInOrder() {
        QImage board = pic("board");
        // Typical shades of the eight star colours, clockwise from the top.
        const QList<QColor> colours = {QColor(0x30, 0xc0, 0x40), QColor(0x50, 0x50, 0x50),
                                       QColor(0xe0, 0x20, 0x20), QColor(0xe0, 0x30, 0xc0),
                                       QColor(0xf0, 0xf0, 0xf0), QColor(0xff, 0xd8, 0x20),
                                       QColor(0x20, 0x50, 0xe0), QColor(0x70, 0xc8, 0xff)};
        for (int k = 0; k < 8; ++k) {
            double a = qDegreesToRadians(k * 45.0);
            QPoint c(qRound(220 + 158 * std::sin(a)), qRound(308 - 158 * std::cos(a)));
            QColor got = board.pixelColor(c + QPoint(-3, -3));
            int best = 0;
            double bestDistance = 1e9;
            for (int i = 0; i < colours.size(); ++i) {
                double d =
                    std::hypot(got.redF() - colours[i].redF(), got.greenF() - colours[i].greenF(),
                               got.blueF() - colours[i].blueF());
                if (d < bestDistance) bestDistance = d, best = i;
            }
            QVERIFY2(
                best == k,
                qPrintable(
                    QString("star %1 looks like colour %2 (%3)").arg(k).arg(best).arg(got.name())));
        }
    }

    // Frame k: the narrow neck points k*45 degrees clockwise from up, the wide body opposite.
    void bottleFramesTurnClockwise() {
        QImage strip = pic("bottle");
        QCOMPARE(alphaAt(strip, {0, 0}), 0);
        for (int k = 0; k < 8; ++k) {
            double a = qDegreesToRadians(k * 45.0);
            QPointF up(std::sin(a), -std::cos(a)), side(std::cos(a), std::sin(a));
            QPointF c(k * 200 + 100, 100);
            QPointF neck = c + up * 70, foot = c - up * 70;
            QString frame = QString("frame %1").arg(k);
            QVERIFY2(alphaAt(strip, neck) > 200, qPrintable(frame + ": no neck"));
            QVERIFY2(alphaAt(strip, neck + side * 22) < 40, qPrintable(frame + ": neck too wide"));
            QVERIFY2(alphaAt(strip, foot + side * 22) > 200, qPrintable(frame + ": no body"));
            QVERIFY2(alphaAt(strip, foot - side * 22) > 200, qPrintable(frame + ": no body"));
        }
    }

    // The board's first frame shows the bottle from a picture of its own; the strip takes over
    // from its first turn on, so the two must not differ by a pixel.
    void bottleAtRestIsTheStripsFirstFrame() {
        for (const QString twin : {"", "@2x"}) {
            const QImage rest = pic("bottle_rest" + twin), strip = pic("bottle" + twin);
            QVERIFY(!rest.isNull() && !strip.isNull());
            QCOMPARE(rest, strip.copy(QRect(QPoint(0, 0), rest.size())));
        }
    }

    void dieShowsItsPips() {
        for (int n = 1; n <= 6; ++n) {
            QImage die = pic(QString("die%1").arg(n));
            // Count dark blobs with a flood fill.
            QVector<bool> done(die.width() * die.height(), false);
            int blobs = 0;
            for (int y = 0; y < die.height(); ++y)
                for (int x = 0; x < die.width(); ++x) {
                    auto dark = [&](int px, int py) {
                        QRgb c = die.pixel(px, py);
                        return qAlpha(c) > 200 && qGray(c) < 80;
                    };
                    if (done[y * die.width() + x] || !dark(x, y)) continue;
                    ++blobs;
                    QList<QPoint> todo{{x, y}};
                    while (!todo.isEmpty()) {
                        QPoint p = todo.takeLast();
                        if (!die.rect().contains(p) || done[p.y() * die.width() + p.x()] ||
                            !dark(p.x(), p.y()))
                            continue;
                        done[p.y() * die.width() + p.x()] = true;
                        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1)
                             << p - QPoint(0, 1);
                    }
                }
            QCOMPARE(blobs, n);
        }
    }

    // The card's window has no frame: a card that left its corners open would show the
    // window's own background there.
    void cardsFillTheirRectangle() {
        QList<QImage> cards = {pic("card_blank"), pic("card_blank@2x")};
        for (int n = 1; n <= 18; ++n)
            for (const QString& name : {QString("ev%1").arg(n), QString("ev%1@2x").arg(n)})
                cards << QImage(root("Events.dll") + name);
        for (const QImage& card : cards) {
            QVERIFY(!card.isNull());
            const QRect r = card.rect();
            for (QPoint corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                QCOMPARE(qAlpha(card.pixel(corner)), 255);
        }
    }

    // The coin table lies inside its window: no red felt reaches the window's edges.
    void coinTableFitsItsWindow() {
        const QImage table = pic("coins");
        const QRect inner = table.rect().adjusted(3, 3, -3, -3);
        for (int y = 0; y < table.height(); ++y)
            for (int x = 0; x < table.width(); ++x) {
                if (inner.contains(x, y)) continue;
                const QRgb c = table.pixel(x, y);
                QVERIFY2(!(qRed(c) > 0x80 && qGreen(c) < 0x40),
                         qPrintable(QString("felt at the edge, %1,%2").arg(x).arg(y)));
            }
    }

    // The bubbling repeats without end: the step from its last sample back to its first must
    // be no bigger than the steps inside it, or every repeat clicks.
    void loopHasNoSeam() {
        Sound s;
        QVERIFY(sound("SFX.DLL", "D_Blubbern", s));
        auto at = [&](qsizetype i) { return int(s.samples[i]); };
        const qsizetype n = s.samples.size();
        double sum = 0;
        for (qsizetype i = 1; i < n; ++i) sum += double(at(i) - at(i - 1)) * (at(i) - at(i - 1));
        const double typical = std::sqrt(sum / double(n - 1));
        const int seam = std::abs(at(0) - at(n - 1));
        QVERIFY2(seam <= 3 * typical,
                 qPrintable(QString("seam step %1, typical step %2").arg(seam).arg(typical)));
    }

    // Fifteen blobs in a row, each standing free on a transparent square, and no two frames
    // alike: a player must be able to tell on which frame each one stopped.
    void blobFramesDiffer() {
        QImage strip = pic("blobs").convertToFormat(QImage::Format_ARGB32);
        QList<QImage> frames;
        for (int k = 0; k < 15; ++k) {
            QImage frame = strip.copy(k * 120, 0, 120, 120);
            QCOMPARE(alphaAt(frame, {1, 1}), 0);
            QCOMPARE(alphaAt(frame, {118, 118}), 0);
            QVERIFY2(alphaAt(frame, {60, 70}) == 255, qPrintable(QString("frame %1").arg(k)));
            for (int j = 0; j < k; ++j) {
                double diff = 0;
                for (int y = 0; y < 120; y += 2)
                    for (int x = 0; x < 120; x += 2) {
                        QRgb a = frame.pixel(x, y), b = frames[j].pixel(x, y);
                        diff += std::abs(qGray(a) - qGray(b)) + std::abs(qAlpha(a) - qAlpha(b));
                    }
                QVERIFY2(diff / 3600 > 8,
                         qPrintable(QString("frames %1 and %2 look alike").arg(j).arg(k)));
            }
            frames << frame;
        }
    }

    // The lesson's heads sing clearly different tones, rising from head 1 to head 5.
    void headsSingRisingTones() {
        double previous = 0;
        for (const QString& n : numbered("waah", 5)) {
            Sound s;
            QVERIFY(sound("OLGA05.DLL", n, s));
            const double hz = pitch(s);
            QVERIFY2(hz > 150 && hz < 1000,
                     qPrintable(QString("%1 sings at %2 Hz").arg(n).arg(hz)));
            // Two semitones apart at least, so no two heads can be mistaken for each other.
            QVERIFY2(
                hz > previous * 1.12,
                qPrintable(
                    QString("%1 at %2 Hz, the head before at %3 Hz").arg(n).arg(hz).arg(previous)));
            previous = hz;
        }
    }

    // Forty pieces of rubbish, no two alike.
    void rubbishPiecesDiffer() {
        QSet<QByteArray> seen;
        for (const QString& n : rubbish()) {
            QImage img(root("Abfall.dll") + n);
            QVERIFY2(!img.isNull(), qPrintable(n));
            QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
            QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
            QVERIFY2(!seen.contains(hash), qPrintable(n + " looks like another piece"));
            seen.insert(hash);
        }
    }

    // A match lies on its side with its red head on the right, or stands with it on top.
    void matchHeadsAreRed() {
        auto red = [](QRgb c) { return qAlpha(c) > 200 && qRed(c) > 2 * qGreen(c) + 40; };
        const QImage lying = pic("match_h"), standing = pic("match_v");
        QVERIFY(red(lying.pixel(110, 12)));
        QVERIFY(!red(lying.pixel(20, 12)) && qAlpha(lying.pixel(20, 12)) > 200);
        QVERIFY(red(standing.pixel(12, 9)));
        QVERIFY(!red(standing.pixel(12, 100)) && qAlpha(standing.pixel(12, 100)) > 200);
        for (const QImage& match : {lying, standing}) QCOMPARE(alphaAt(match, {0, 0}), 0);
    }

    void smallPicturesHaveTransparentCorners() {
        QStringList names = {"bat",   "coin_back", "die1",   "head0",
                             "head1", "bin1_0",    "bin4_1", "glass"};
        for (int i = 1; i <= 9; ++i) names << QString("coin%1").arg(i);
        QList<QImage> images;
        for (const QString& n : names) images << pic(n);
        for (const QString& n : rubbish()) {
            names << n;
            images << QImage(root("Abfall.dll") + n);
        }
        for (qsizetype k = 0; k < names.size(); ++k) {
            const QString& n = names[k];
            const QImage& img = images[k];
            for (QPoint corner :
                 {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1)})
                QVERIFY2(alphaAt(img, corner) == 0, qPrintable(n));
        }
    }
};

QTEST_MAIN(CheckAssets)
#include "check_assets.moc"
