// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSounds.h"

namespace zw {

void playWithSoundEffects(Services& services, const QString& library, const QString& sound,
                          const LibraryReport& report) {
    if (services.options.SoundEffects)
        playOnce(services.shelf, library, sound, report, kLibraryErrorDot);
}

QString narrationOf(int introField) {
    static const char* const kNarrations[kMiniGames] = {"Bat",    "Coins",  "DB",     "Wuerfel",
                                                        "Gesang", "Muelli", "Rudizez"};
    if (introField < 1 || introField > kMiniGames) return {};
    return QString::fromLatin1(kNarrations[introField - 1]);
}

void startNarration(Services& services, const LibraryReport& report) {
    if (!services.options.SoundEffects) return;
    playOnce(services.shelf, QStringLiteral("Narrations.DLL"),
             narrationOf(services.state.IntroField), report);
}

OutcomePicture startOutcomeComment(Services& services, const LibraryReport& report) {
    GameState& g = services.state;
    if (g.GameResult > 0) {
        if (services.options.OlgaComments) {
            if (auto olga = services.shelf.open(QStringLiteral("OLGA06.DLL"))) {
                g.WinCommentNo = services.random.Random(20) + 1;
                olga->play(QStringLiteral("Gewonnen%1").arg(g.WinCommentNo));
            } else {
                report(kLibraryError);
            }
        }
        return OutcomePicture::Won;
    }
    if (g.GameResult == kGameLost) {
        if (services.options.OlgaComments) {
            if (auto olga = services.shelf.open(QStringLiteral("OLGA15.DLL")))
                olga->play(QStringLiteral("Verloren%1").arg(services.random.Random(20) + 1));
            else
                report(kLibraryError);
        }
        return OutcomePicture::Lost;
    }
    return OutcomePicture::None;
}

}  // namespace zw
