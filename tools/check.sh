#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the formatting and clang-tidy's checks, builds the game with
# every warning an error and runs the whole test suite: once as shipped (the long soak runs
# included), once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test
jobs=$(nproc)

# One formatting style, .clang-format's.
if ! git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format --dry-run --Werror; then
    echo "FAIL: the files above differ from .clang-format; run clang-format -i on them" >&2
    exit 1
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZW_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

tools/tidy.sh build-tidy

# The pictures and sounds are the same in both builds, so the sanitizer build skips them; the
# soak runs took their time above.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZW_SANITIZE=ON \
    -DZW_BUILD_ASSETS=OFF -DZW_WERROR=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE soak
