// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackedPixels.h"

#include <QtEndian>

#include <zstd.h>

#include <cstring>

namespace zw::packed_pixels {

namespace {
// The four bytes that start every packed file; size() refuses anything else.
constexpr char kMagic[4] = {'Z', 'P', 'X', '1'};
// The magic and the 32-bit width and height; the zstd frame starts at this offset.
constexpr qsizetype kHeader = 12;

// Counted in qsizetype so that the largest picture, 4096 * 4096 * 4 = 67,108,864 bytes, is
// computed without int overflow.
qsizetype pixelBytes(QSize size) {
    return qsizetype(size.width()) * size.height() * 4;
}
}  // namespace

QSize size(const QByteArray& packed) {
    // Exactly 12 bytes is refused as well, since it leaves no frame after the header.
    if (packed.size() <= kHeader || std::memcmp(packed.constData(), kMagic, 4) != 0) return {};
    const auto* p = reinterpret_cast<const uchar*>(packed.constData());
    const quint32 width = qFromLittleEndian<quint32>(p + 4);
    const quint32 height = qFromLittleEndian<quint32>(p + 8);
    // Checked while still unsigned, before the cast to int, so a huge width cannot wrap to a
    // negative side.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return {};
    const QSize pictureSize{int(width), int(height)};
    const unsigned long long declared = ZSTD_getFrameContentSize(
        packed.constData() + kHeader, std::size_t(packed.size() - kHeader));
    // The special values zstd returns for an unknown or unreadable size are far above any pixel
    // count allowed here, so such a frame is refused too. Example: 10 by 5 needs a frame declaring
    // exactly 200 bytes.
    if (declared != quint64(pixelBytes(pictureSize))) return {};
    return pictureSize;
}

bool unpack(const QByteArray& packed, uchar* into, qsizetype bytes) {
    const QSize pictureSize = size(packed);
    // The caller's buffer must be exactly the declared size; calling size() repeats every header
    // check.
    if (!pictureSize.isValid() || bytes != pixelBytes(pictureSize)) return false;
    const std::size_t n = ZSTD_decompress(into, std::size_t(bytes), packed.constData() + kHeader,
                                          std::size_t(packed.size() - kHeader));
    // A frame that fails, fails its checksum or unpacks short gives false; into may by then be
    // partly written.
    if (ZSTD_isError(n) || n != std::size_t(bytes)) return false;
    // The file's pixels are little-endian, so only a big-endian machine swaps each one.
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        auto* pixel = reinterpret_cast<quint32*>(into);
        for (qsizetype i = 0; i < bytes / 4; ++i) pixel[i] = qFromLittleEndian(pixel[i]);
    }
    return true;
}

QByteArray pack(const quint32* pixels, QSize size, int level) {
    const qsizetype count = qsizetype(size.width()) * size.height();
    // The pixels are first copied into the file's little-endian order, whatever order the machine
    // uses.
    QByteArray raw(count * 4, Qt::Uninitialized);
    auto* le = reinterpret_cast<uchar*>(raw.data());
    for (qsizetype i = 0; i < count; ++i) qToLittleEndian(pixels[i], le + 4 * i);

    // Sized for zstd's worst case, so the single compress call always has room; trimmed to the
    // real length afterwards.
    QByteArray packed(kHeader + qsizetype(ZSTD_compressBound(std::size_t(raw.size()))),
                      Qt::Uninitialized);
    std::memcpy(packed.data(), kMagic, 4);
    qToLittleEndian(quint32(size.width()), packed.data() + 4);
    qToLittleEndian(quint32(size.height()), packed.data() + 8);
    // With a checksum of the pixels in the frame, a damaged byte is found, not shown.
    ZSTD_CCtx* context = ZSTD_createCCtx();
    // On failure an empty array, which size() and unpack() refuse.
    if (!context) return {};
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, level);
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    const std::size_t n =
        ZSTD_compress2(context, packed.data() + kHeader, std::size_t(packed.size() - kHeader),
                       raw.constData(), std::size_t(raw.size()));
    ZSTD_freeCCtx(context);
    if (ZSTD_isError(n)) return {};
    packed.truncate(kHeader + qsizetype(n));
    return packed;
}

}  // namespace zw::packed_pixels
