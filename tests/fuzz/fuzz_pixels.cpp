// SPDX-License-Identifier: GPL-3.0-or-later
// A picture kept as packed pixels: the size its header gives, then its frame unpacked into
// exactly that many bytes; what unpacks packs again to the same pixels.

#include "FuzzTarget.h"
#include "rules/library/PackedPixels.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zw;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSize pictureSize = packed_pixels::size(bytes);
    if (!pictureSize.isValid()) {
        uchar none = 0;
        ZW_FUZZ_REQUIRE(!packed_pixels::unpack(bytes, &none, 0));
        return 0;
    }
    ZW_FUZZ_REQUIRE(pictureSize.width() <= packed_pixels::kMaxSide &&
                    pictureSize.height() <= packed_pixels::kMaxSide);
    const std::size_t count = std::size_t(pictureSize.width()) * std::size_t(pictureSize.height());
    std::vector<quint32> pixels(count);
    if (!packed_pixels::unpack(bytes, reinterpret_cast<uchar*>(pixels.data()),
                               qsizetype(count * 4)))
        return 0;
    const QByteArray again = packed_pixels::pack(pixels.data(), pictureSize, 1);
    std::vector<quint32> back(count);
    ZW_FUZZ_REQUIRE(
        packed_pixels::unpack(again, reinterpret_cast<uchar*>(back.data()), qsizetype(count * 4)) &&
        back == pixels);
    return 0;
}
