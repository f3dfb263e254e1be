/*
 * Reads the start options from the settings file into a StartSettings. A missing key, or a missing
 * file, gives the same defaults as the struct: sound effects, Olga's comments and short intros on,
 * preload off, no profile name.
 */
#include "StartSettings.h"

#include "IniFile.h"

namespace zw {

StartSettings readStartSettings(const QString& path) {
    const IniFile ini = IniFile::load(path);
    const QString mm = QStringLiteral("MM_Settings");
    const QString profile = QStringLiteral("Profile");
    StartSettings s;
    s.soundEffects = ini.flag(mm, QStringLiteral("SFX"), true);
    s.olgaComments = ini.flag(mm, QStringLiteral("Olga"), true);
    s.shortIntros = ini.flag(mm, QStringLiteral("Narrations"), true);
    s.preload = ini.flag(profile, QStringLiteral("Preload"), false);
    s.profileFile = ini.text(profile, QStringLiteral("Filename"), QString());
    return s;
}

}  // namespace zw
