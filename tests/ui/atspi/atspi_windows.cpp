// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the options and help menus on fakes, all open at once, for the test that reads
// them over the desktop's accessibility bus: program information on its first slide, the
// requirements dialog, the preferences with "Soundeffekte" unticked, and the help; besides them
// the new-game dialog, the introduction of Rozid and the highscore table with two players in
// it. Each line on standard input shows the next slide; the program prints "ready" after every
// step.

#include "AtspiSteps.h"
#include "rules/files/HighscoreFile.h"
#include "support/Fakes.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "ui/board/IntroWindow.h"
#include "ui/dialogs/CreditsWindow.h"
#include "ui/dialogs/HelpViewer.h"
#include "ui/dialogs/HighscoreWindow.h"
#include "ui/dialogs/NewGameDialog.h"
#include "ui/dialogs/PreferencesDialog.h"
#include "ui/dialogs/RequirementsDialog.h"

#include <QTemporaryDir>

using namespace zw;
using namespace zw::test;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    WindowParts parts;
    QTemporaryDir dir;
    parts.state.ProgramDir = dir.path() + u'/';
    parts.state.SettingsPath = parts.state.ProgramDir + QStringLiteral("Settings.ini");
    writeAll(parts.state.SettingsPath, "[MM_Settings]\nSFX=0\n");
    parts.state.Requirements = Requirements{5, 12, 100, 16, 11, 17, 12};
    HighscoreTable table;
    table[0] = {"Jörg", 250};
    table[1] = {"Anna", 1};
    ScriptedPrompts prompts;
    if (!HighscoreFile(dir.path(), prompts).write(table)) return 1;

    CreditsWindow info(parts.services);
    info.slideTimer->stop();  // the slides move on when the test says so
    RequirementsDialog requirements(parts.services);
    PreferencesDialog preferences(parts.services);
    HelpViewer help(nullptr);
    NewGameDialog newGame(nullptr, [](auto&, auto&) {});
    IntroWindow intro(parts.services, 6);
    HighscoreWindow highscore(parts.services);
    for (QWidget* window : std::initializer_list<QWidget*>{&info, &requirements, &preferences,
                                                           &newGame, &intro, &highscore})
        window->show();
    help.showContents();

    return runSteps(app, [&info] { info.showNextSlide(); });
}
