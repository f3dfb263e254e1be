// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartSettings.h"

#include "Files.h"
#include "IniFile.h"

#include <QDir>

namespace zw {

namespace {
const QString kMultimedia = QStringLiteral("MM_Settings");
const QString kProfile = QStringLiteral("Profile");
}  // namespace

StartSettings readStartSettings(const IniFile& ini) {
    StartSettings s;
    s.soundEffects = ini.flag(kMultimedia, QStringLiteral("SFX"), true);
    s.olgaComments = ini.flag(kMultimedia, QStringLiteral("Olga"), true);
    s.shortIntros = ini.flag(kMultimedia, QStringLiteral("Narrations"), true);
    s.preload = ini.flag(kProfile, QStringLiteral("Preload"), false);
    s.profileFile = ini.text(kProfile, QStringLiteral("Filename"), QString());
    return s;
}

StartSettings readStartSettings(const QString& path, QString* failure) {
    const IniFile ini = IniFile::load(path);
    if (failure)
        *failure = ini.failure().isEmpty() ? QString() : unreadableFile(path, ini.failure());
    return readStartSettings(ini);
}

void putStartSettings(IniFile& ini, const StartSettings& s) {
    ini.setFlag(kMultimedia, QStringLiteral("SFX"), s.soundEffects);
    ini.setFlag(kMultimedia, QStringLiteral("Olga"), s.olgaComments);
    ini.setFlag(kMultimedia, QStringLiteral("Narrations"), s.shortIntros);
    ini.setFlag(kProfile, QStringLiteral("Preload"), s.preload);
    ini.setText(kProfile, QStringLiteral("Filename"), s.profileFile);
}

bool writeStartSettings(const QString& path, const StartSettings& s, QString* failure) {
    IniFile ini = IniFile::load(path);
    const QString shown = QDir::toNativeSeparators(path);
    // Writing back what was read would drop what could not be read.
    if (!ini.failure().isEmpty()) {
        if (failure) *failure = unreadableFile(path, ini.failure());
        return false;
    }
    if (ini.truncated()) {
        if (failure)
            *failure = QStringLiteral(
                           "Die Datei »%1« ist größer als %2 KB und wird deshalb "
                           "nicht überschrieben.")
                           .arg(shown)
                           .arg(IniFile::kMaxBytes / 1024);
        return false;
    }
    putStartSettings(ini, s);
    return writeFileSafely(path, ini.toBytes(), failure);
}

}  // namespace zw
