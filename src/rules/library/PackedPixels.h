// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>

namespace zw {

// Pictures that must be on the screen at once are kept as their pixels, packed with zstd,
// instead of as PNG: unpacking them costs a small fraction of decoding a PNG, and the board's
// first frame waits for them. The file: "ZPX1", the width and the height as 32-bit
// little-endian numbers, then one zstd frame (with its checksum) of width * height
// premultiplied ARGB pixels, each a 32-bit little-endian number 0xAARRGGBB, row after row.
namespace packed_pixels {

// The largest side a packed picture may have; the widest strip the game paints is 3600 pixels
// wide at twice the size.
constexpr int kMaxSide = 4096;

// The size of the picture in packed, or an invalid size when the header is not well-formed or
// the zstd frame does not declare exactly the pixels the header promises.
QSize size(const QByteArray& packed);
// Unpacks into bytes (width * height * 4 of them, as size() tells); false when packed is
// damaged in any way, and then the bytes are left undefined.
bool unpack(const QByteArray& packed, uchar* into, qsizetype bytes);
// Packs width * height pixels given in the machine's own order.
QByteArray pack(const quint32* pixels, QSize size, int level);

}  // namespace packed_pixels
}  // namespace zw
