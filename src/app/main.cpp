// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Clock.h"
#include "core/ProgramFolders.h"
#include "core/Random.h"
#include "core/zwmain.h"
#include "media/SdlSoundPlayer.h"
#include "media/WindowKit.h"
#include "persist/HighscorePrompts.h"
#include "persist/MyUtils.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char* argv[]) {
    // Fontconfig reads the system's whole font configuration the first time any text is
    // measured, the longest single step before the board's first frame. Read on a thread of its
    // own, it is ready by the time Qt has connected to the display and the game has mounted its
    // resources; Qt then finds it loaded.
    std::jthread fontconfig([] { FcInit(); });
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zwiebeltanz"));
    app.setDesktopFileName(QStringLiteral(ZW_APP_ID));
    // Qt's own dialogs (the file dialogs above all) speak German, as the game does.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtGerman;
    if (qtGerman.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtGerman);

    if (!zw::CheckScreenSize(QGuiApplication::primaryScreen()->size())) return 1;

    const QString programDir = QCoreApplication::applicationDirPath();
    const zw::ProgramFolders folders = zw::locateProgramFolders(
        programDir, QDir(programDir).filePath(QStringLiteral(ZW_DATA_FROM_BINDIR)),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    const QString programResources = QDir(folders.data).filePath(QStringLiteral("Zwiebeltanz.rcc"));
    const auto resources = zw::mountProgramResources(programResources);
    const auto sharpPictures = resources && zw::screenPixelRatio() > 1
                                   ? zw::mountSharpPictures(programResources)
                                   : nullptr;
    fontconfig.join();
    if (!resources) return 1;
    zw::registerGameFonts();

    zw::GameState state;
    zw::Options options;
    zw::SeededRandom random(quint64(QDateTime::currentMSecsSinceEpoch()));
    zw::EventLoopClock clock;
    zw::SdlSoundPlayer player;
    zw::FileShelf shelf(folders.data, player, zw::screenPixelRatio());
    zw::Services services{state, options, random, clock, shelf};
    zw::BoxPrompts prompts;
    zw::HighscoreFile highscore(folders.writable, prompts);

    zw::TForm1 board(services, highscore, folders.writable);
    prompts.setParent(&board);
    board.show();
    return app.exec();
}
