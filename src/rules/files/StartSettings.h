// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace zw {

class IniFile;

// What "Settings.ini" says about the start of the program.
struct StartSettings {
    bool soundEffects = true;
    bool olgaComments = true;
    bool shortIntros = true;
    bool preload = false;
    QString profileFile;

    friend bool operator==(const StartSettings&, const StartSettings&) = default;
};

StartSettings readStartSettings(const IniFile& ini);
// The settings of the file at path; the defaults where it is missing. A file that is there but
// cannot be read gives the defaults too, and a German reason naming it in *failure (which is
// emptied otherwise).
StartSettings readStartSettings(const QString& path, QString* failure = nullptr);
// Sets the five keys in ini; every other line stays as it is.
void putStartSettings(IniFile& ini, const StartSettings& s);
// Rewrites the settings file at path with the five keys of s and everything else it held.
// false, with a German reason naming the file, when it cannot be read whole or written; the
// file is then as it was.
bool writeStartSettings(const QString& path, const StartSettings& s, QString* failure);

}  // namespace zw
