// SPDX-License-Identifier: GPL-3.0-or-later
// "Settings.ini": every key the start reads, from whatever text the file holds.

#include "FuzzTarget.h"
#include "rules/files/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zw;
    const IniFile ini =
        IniFile::fromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const char* key : {"SFX", "Olga", "Narrations"})
        ini.flag(QStringLiteral("MM_Settings"), QString::fromLatin1(key), true);
    ini.flag(QStringLiteral("Profile"), QStringLiteral("Preload"), false);
    ini.text(QStringLiteral("Profile"), QStringLiteral("Filename"), QString());
    return 0;
}
