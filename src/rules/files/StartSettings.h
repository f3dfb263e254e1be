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
// Rewrites the settings file at path with the five keys of s and everything else it held, read
// anew in the same turn. A file larger than the reader reads, or one that would grow past that,
// is not written. false, with a German reason naming the file, when it cannot be read whole or
// written; the file is then as it was.
bool writeStartSettings(const QString& path, const StartSettings& s, QString* failure);
// The same for the preferences' OK, where shown is what their window read when it opened and
// chosen what it shows now. Another copy of the game may have written the file since: a key
// takes the window's value where the window changed it, or where the file still holds what the
// window showed; a key that only the other copy changed keeps that copy's value.
bool writeStartSettings(const QString& path, const StartSettings& shown,
                        const StartSettings& chosen, QString* failure);

// The folder the game's file dialogs last took a file from, as the settings file at path keeps
// it ("[Dialogs]", "LastFolder"); empty when it keeps none.
QString lastFileFolder(const QString& path);
// Keeps folder there; false, with a German reason, when the file cannot be written.
bool keepLastFileFolder(const QString& path, const QString& folder, QString* failure);

}  // namespace zw
