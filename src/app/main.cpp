#include "core/Clock.h"
#include "core/Random.h"
#include "core/zwmain.h"
#include "media/SdlSoundPlayer.h"
#include "media/WindowKit.h"
#include "persist/HighscorePrompts.h"
#include "persist/MyUtils.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Zwiebeltanz"));
    const QString programDir = QCoreApplication::applicationDirPath();

    if (!zw::CheckScreenSize(QGuiApplication::primaryScreen()->size())) return 1;

    const auto resources =
        zw::mountProgramResources(QDir(programDir).filePath(QStringLiteral("Zwiebeltanz.rcc")));
    if (!resources) return 1;
    zw::registerGameFonts();

    zw::GameState state;
    zw::Options options;
    zw::SeededRandom random(quint64(QDateTime::currentMSecsSinceEpoch()));
    zw::EventLoopClock clock;
    zw::SdlSoundPlayer player;
    zw::FileShelf shelf(programDir, player);
    zw::Services services{state, options, random, clock, shelf};
    zw::BoxPrompts prompts;
    zw::HighscoreFile highscore(programDir, prompts);

    zw::TForm1 board(services, highscore, programDir);
    prompts.setParent(&board);
    board.show();
    return app.exec();
}
