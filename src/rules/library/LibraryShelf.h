// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace zw {

// One playing channel for the whole program: a new sound cuts off the one that plays.
class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray& wav, bool loop) = 0;
    virtual void stop() = 0;
};

// An opened resource library as the game uses it: start a named sound, fetch a named picture.
class Library {
  public:
    virtual ~Library() = default;
    // Starts the sound and returns at once; a name the library lacks plays nothing.
    virtual void play(const QString& name, bool loop = false) = 0;
    // The picture's encoded bytes (PNG), a copy that stays valid after the library is gone.
    virtual QByteArray picture(const QString& name) = 0;
};

// Opens libraries by their bare file name.
class LibraryShelf {
  public:
    virtual ~LibraryShelf() = default;
    // nullptr when the library cannot be opened; the caller says so and goes on.
    virtual std::unique_ptr<Library> open(const QString& fileName) = 0;
    virtual void stopSound() = 0;
};

// The message shown when a library does not open, and its variant for the MMRES libraries.
inline const QString kLibraryError = QStringLiteral("Fehler beim Laden der DLL");
inline const QString kLibraryErrorDot = QStringLiteral("Fehler beim Laden der DLL.");
// The error box of a library that a game cannot be played without; the program ends after it.
inline const QString kIndispensableLibraryError = QStringLiteral(
    "Fehler beim Laden der DLL. Spielabbruch erforderlich.\nBitte überprüfen Sie die "
    "Verzeichnispfade und wiederholen Sie ggf. die Programminstallation.");

// How a window shows "Fehler beim Laden der DLL": a plain message box over the window.
using LibraryReport = std::function<void(const QString& message)>;

// Opens the library, starts the sound and releases the library again; the sound plays on.
// A library that does not open is reported with failure. True when the library opened.
bool playOnce(LibraryShelf& shelf, const QString& library, const QString& sound,
              const LibraryReport& report, const QString& failure = kLibraryError);

// Opens libraries by their bare file name from one directory, the program's data folder (the
// program's own directory, or the share folder when installed). On a screen with a pixel ratio
// above 1 a library's picture comes as its twin painted at twice the size, "name@2x", where the
// library holds one.
class FileShelf : public LibraryShelf {
  public:
    FileShelf(QString directory, SoundPlayer& player, qreal pixelRatio = 1);
    std::unique_ptr<Library> open(const QString& fileName) override;
    void stopSound() override;

  private:
    QString directory_;
    SoundPlayer& player_;
    qreal pixelRatio_;
};

}  // namespace zw
