#pragma once

#include <QString>

namespace zw {

// What "Settings.ini" says about the start of the program.
struct StartSettings {
    bool soundEffects = true;
    bool olgaComments = true;
    bool shortIntros = true;
    bool preload = false;
    QString profileFile;
};

StartSettings readStartSettings(const QString& path);

}  // namespace zw
