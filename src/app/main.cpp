// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/files/ProgramFolders.h"
#include "rules/state/Clock.h"
#include "rules/state/Random.h"
#include "ui/board/BoardWindow.h"
#include "ui/board/StartUp.h"
#include "ui/dialogs/HighscorePrompts.h"
#include "ui/kit/ScreenCheck.h"
#include "ui/kit/SdlSoundPlayer.h"
#include "ui/kit/WindowKit.h"

#include <QAccessible>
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

    if (!zw::screenIsLargeEnoughOrReport(QGuiApplication::primaryScreen()->size())) return 1;

    const QString programDir = QCoreApplication::applicationDirPath();
    const zw::ProgramFolders folders = zw::locateProgramFolders(
        programDir, QDir(programDir).filePath(QStringLiteral(ZW_DATA_FROM_BINDIR)),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));

    // The user's data folder is hidden: a copy that keeps its files there opens its file dialogs
    // in the user's documents, where a player looks for his saved games.
    if (folders.writable != programDir)
        zw::openFileDialogsInDocuments(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));

    const QString programResources = QDir(folders.data).filePath(QStringLiteral("Zwiebeltanz.rcc"));
    zw::StartUp startUp(programResources, zw::screenPixelRatio(),
                        [&fontconfig] { fontconfig.join(); });
    // Qt connects to the accessibility bus the first time anything asks whether a screen reader
    // listens: a D-Bus round trip, or a failed attempt to start a session bus where there is
    // none. The window thread waits for it here, while the start-up thread mounts the resources.
    QAccessible::isActive();
    zw::FirstFrameFiles files = startUp.files();
    if (!files.library) {
        zw::reportMissingResources(programResources);
        return 1;
    }

    zw::GameState state;
    zw::Options options;
    zw::SeededRandom random{quint64(QDateTime::currentMSecsSinceEpoch())};
    zw::EventLoopClock clock;
    zw::SdlSoundPlayer player;
    zw::FileShelf shelf(folders.data, player, zw::screenPixelRatio());
    zw::Services services{state, options, random, clock, shelf};
    zw::BoxPrompts prompts;
    zw::HighscoreFile highscore(folders.writable, prompts);
    // A first start writes the empty highscore table, which waits for the disk; the board is
    // built meanwhile.
    highscore.prepareFileAhead();

    zw::BoardWindow board(services, highscore, folders.writable, std::move(files.pictures));
    prompts.setParent(&board);
    board.show();
    return app.exec();
}
