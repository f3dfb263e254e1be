// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartUp.h"

#include "ui/kit/ScreenCheck.h"
#include "ui/kit/WindowKit.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>

namespace zw {

namespace {

// Loads, once for all threads, what Qt loads the first time text is measured and an image file
// read; on the window thread that would delay the board.
void readQtsLists() {
    // The system's font list.
    QFontDatabase::families();
    // Every image plugin: before Qt reads a picture with its own reader, even a PNG, it loads
    // each plugin to ask whether that one reads it. The menu bar's overflow button takes its
    // icon that way when the bar is built; loaded there, they would delay the board.
    QByteArray unknown(16, '\0');
    QBuffer probe(&unknown);
    probe.open(QIODevice::ReadOnly);
    QImageReader::imageFormat(&probe);
}

}  // namespace

StartUp::StartUp(const QString& programResources, qreal ratio, std::function<void()> beforeFonts) {
    thread_ = std::async(std::launch::async, [this, programResources, ratio, beforeFonts] {
        FirstFrameFiles files;
        try {
            files.library = mountQuietly(programResources);
            if (files.library) {
                if (ratio > 1) files.sharp = mountSharpPictures(programResources);
                files.pictures = std::async(std::launch::async, decodeBoardPictures, ratio);
                beforeFonts();
                registerGameFonts();
            }
        } catch (...) {
            // Out of memory, say: the window thread must not wait for ever.
            files_.set_exception(std::current_exception());
            return;
        }
        const bool mounted = files.library != nullptr;
        files_.set_value(std::move(files));
        if (mounted) readQtsLists();
    });
}

StartUp::~StartUp() {
    if (thread_.valid()) thread_.wait();
}

FirstFrameFiles StartUp::files() {
    return ready_.get();
}

}  // namespace zw
