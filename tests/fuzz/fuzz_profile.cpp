// SPDX-License-Identifier: GPL-3.0-or-later
// A profile file: seven int32 or too few bytes, and the values taken as they stand.

#include "FuzzTarget.h"
#include "rules/files/Profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zw;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Requirements r;
    const bool read = decodeRequirements(bytes, r);
    ZW_FUZZ_REQUIRE(read == (size >= std::size_t(kProfileSize)));
    if (read) ZW_FUZZ_REQUIRE(encodeRequirements(r) == bytes.left(kProfileSize));
    return 0;
}
