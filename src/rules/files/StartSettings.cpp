// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartSettings.h"

#include "Files.h"
#include "IniFile.h"

#include <QDir>

#include <array>
#include <optional>

namespace zw {

namespace {
const QString kMultimedia = QStringLiteral("MM_Settings");
const QString kProfile = QStringLiteral("Profile");
const QString kDialogs = QStringLiteral("Dialogs");
const QString kLastFolder = QStringLiteral("LastFolder");

// The five keys the preferences write, in the order they write them.
enum class Key { SoundEffects, OlgaComments, ShortIntros, Preload, ProfileFile };
// putKey is called in this order, so keys missing from the file are added to their section in this
// order.
constexpr std::array kKeys = {Key::SoundEffects, Key::OlgaComments, Key::ShortIntros, Key::Preload,
                              Key::ProfileFile};

// Only the four flags have a member here; ProfileFile gives nullptr, so a caller must deal with it
// before dereferencing, as sameValue does.
bool StartSettings::*flagOf(Key key) {
    switch (key) {
        case Key::SoundEffects:
            return &StartSettings::soundEffects;
        case Key::OlgaComments:
            return &StartSettings::olgaComments;
        case Key::ShortIntros:
            return &StartSettings::shortIntros;
        case Key::Preload:
            return &StartSettings::preload;
        case Key::ProfileFile:
            break;
    }
    return nullptr;
}

bool sameValue(const StartSettings& a, const StartSettings& b, Key key) {
    if (key == Key::ProfileFile) return a.profileFile == b.profileFile;
    return a.*flagOf(key) == b.*flagOf(key);
}

// The sections and key names must match those readStartSettings reads, or a written value would
// not be found again.
void putKey(IniFile& ini, const StartSettings& s, Key key) {
    switch (key) {
        case Key::SoundEffects:
            return ini.setFlag(kMultimedia, QStringLiteral("SFX"), s.soundEffects);
        case Key::OlgaComments:
            return ini.setFlag(kMultimedia, QStringLiteral("Olga"), s.olgaComments);
        case Key::ShortIntros:
            return ini.setFlag(kMultimedia, QStringLiteral("Narrations"), s.shortIntros);
        case Key::Preload:
            return ini.setFlag(kProfile, QStringLiteral("Preload"), s.preload);
        case Key::ProfileFile:
            return ini.setText(kProfile, QStringLiteral("Filename"), s.profileFile);
    }
}

// Reads the settings file anew and rewrites it with change made, in one turn with the writes of
// other copies of the game. A file the reader would not read whole is neither written back (what
// lies past the reader's limit would be lost) nor written so that it grows past that limit (the
// keys at its end would be lost at the next start). Nothing is written when nothing changes.
bool changeSettingsFile(const QString& path, const std::function<void(IniFile&)>& change,
                        QString* failure) {
    // Both a refusal and "nothing to change" return nullopt from the callback; refusal, non-empty
    // only for the first, tells them apart afterwards.
    QString refusal;
    const auto tooLarge = [&path](const char* what) {
        return QStringLiteral("Die Datei »%1« %2 als %3 KB und wird deshalb nicht überschrieben.")
            .arg(QDir::toNativeSeparators(path), QString::fromUtf8(what))
            .arg(IniFile::kMaxBytes / 1024);
    };
    // One byte past the limit is read so that a file larger than the reader reads shows itself:
    // 262145 bytes read exceed 262144 and are refused.
    const bool done = updateFileSafely(
        path, IniFile::kMaxBytes + 1,
        [&](const QByteArray& bytes) -> std::optional<QByteArray> {
            if (bytes.size() > IniFile::kMaxBytes) {
                refusal = tooLarge("ist größer");
                return std::nullopt;
            }
            IniFile ini = IniFile::fromBytes(bytes);
            change(ini);
            QByteArray changed = ini.toBytes();
            if (changed.size() > IniFile::kMaxBytes) {
                refusal = tooLarge("würde größer werden");
                return std::nullopt;
            }
            // Identical non-empty content is not rewritten; empty input is always written back,
            // with the keys change added.
            if (changed == bytes && !bytes.isEmpty()) return std::nullopt;
            return changed;
        },
        failure);
    // A refusal replaces updateFileSafely's own result and message, so the caller gets false and
    // the size reason.
    if (refusal.isEmpty()) return done;
    if (failure) *failure = refusal;
    return false;
}
}  // namespace

// The fallbacks equal StartSettings' member defaults, so a missing key reads like a fresh struct.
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
    // *failure is set on every call, to empty when the file was read or is missing.
    if (failure) *failure = ini.failure();
    return readStartSettings(ini);
}

void putStartSettings(IniFile& ini, const StartSettings& s) {
    for (const Key key : kKeys) putKey(ini, s, key);
}

bool writeStartSettings(const QString& path, const StartSettings& s, QString* failure) {
    return changeSettingsFile(
        path, [&s](IniFile& ini) { putStartSettings(ini, s); }, failure);
}

bool writeStartSettings(const QString& path, const StartSettings& shown,
                        const StartSettings& chosen, QString* failure) {
    return changeSettingsFile(
        path,
        [&](IniFile& ini) {
            // now is what the file holds in this same turn. Shown SFX on, chosen on, now off
            // (another copy switched it off): chosen equals shown and now differs from it, so the
            // key is skipped and stays off. Chosen off writes off whatever now says.
            const StartSettings now = readStartSettings(ini);
            for (const Key key : kKeys)
                if (!sameValue(chosen, shown, key) || sameValue(now, shown, key))
                    putKey(ini, chosen, key);
        },
        failure);
}

QString lastFileFolder(const QString& path) {
    // load gives an empty file on any read failure, so an unreadable file yields an empty folder
    // with no reason.
    return IniFile::load(path).text(kDialogs, kLastFolder, QString());
}

bool keepLastFileFolder(const QString& path, const QString& folder, QString* failure) {
    return changeSettingsFile(
        path, [&folder](IniFile& ini) { ini.setText(kDialogs, kLastFolder, folder); }, failure);
}

}  // namespace zw
