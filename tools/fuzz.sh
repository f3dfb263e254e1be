#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes every reader of the game's files with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and reports runs and findings per target.
#
#   tools/fuzz.sh [seconds] [target...]     (default: 60 seconds each, every target)
#
# Targets stop after FUZZ_RUNS inputs (default 10 million) or the given seconds, whichever
# comes first. Seeds are the files in tests/fuzz/seeds, the regression inputs and the valid
# libraries the normal build makes. Findings go to build-fuzz/findings/<target>/; keep one as a
# regression input in tests/fuzz/regressions/<target>/ once it is mended. CI does not fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
runs=${FUZZ_RUNS:-10000000}
jobs=$(nproc)

# Only fuzzing needs clang and its runtime (libFuzzer and the sanitizers' libraries).
tools/install-deps.sh clang libclang-rt-dev

# The valid libraries of the normal build are seeds.
[ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target zwassets zwfixturelibrary zwfixturelibraryzlib

targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=()
    for f in tests/fuzz/fuzz_*.cpp; do
        t=${f#tests/fuzz/fuzz_}
        targets+=("${t%.cpp}")
    done
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZW_FUZZ=ON -DZW_BUILD_ASSETS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]/#/fuzz_}"

summary=()
status=0
for t in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$t
    findings=build-fuzz/findings/$t
    mkdir -p "$corpus" "$findings"
    inputs=(tests/fuzz/seeds/"$t")
    [ -d tests/fuzz/regressions/"$t" ] && inputs+=(tests/fuzz/regressions/"$t")
    max_len=65536
    if [ "$t" = library ]; then
        # The small libraries the build makes: a large seed only slows every run down, and
        # the tree at a library's end is cut off beyond the length limit.
        seeds=build-fuzz/seeds/library
        rm -rf "$seeds"
        mkdir -p "$seeds"
        find build/bin build/tests -maxdepth 1 -type f \
            \( -iname '*.dll' -o -name '*.rcc' \) -size -"$((max_len / 1024))"k -exec cp {} "$seeds" \;
        inputs+=("$seeds")
    fi
    log=build-fuzz/$t.log
    : >"$log"
    echo "== $t: up to $runs inputs or $seconds s"
    executed=0 restarts=0 started=$SECONDS rc=0
    while :; do
        left_time=$((seconds - (SECONDS - started)))
        left_runs=$((runs - executed))
        ((left_time > 0 && left_runs > 0)) || break
        set +e
        ASAN_OPTIONS=detect_leaks=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            nice -n 19 build-fuzz/tests/fuzz/fuzz_"$t" "$corpus" "${inputs[@]}" \
            -runs="$left_runs" -max_total_time="$left_time" -max_len="$max_len" -timeout=60 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" >>"$log" 2>&1
        rc=$?
        set -e
        n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        executed=$((executed + ${n:-0}))
        # On a busy machine a run at the lowest priority can wait long for a processor: a
        # timeout or a slow input counts only when it comes back on its own.
        not_reproduced=0
        for f in "$findings"/timeout-* "$findings"/slow-unit-*; do
            [ -e "$f" ] || continue
            if build-fuzz/tests/fuzz/fuzz_"$t" -timeout=10 "$f" >/dev/null 2>&1; then
                mkdir -p build-fuzz/not-reproduced/"$t"
                mv "$f" build-fuzz/not-reproduced/"$t"/
                echo "$(basename "$f"): not reproduced, kept in build-fuzz/not-reproduced/$t"
                not_reproduced=1
            fi
        done
        found=$(find "$findings" -type f | wc -l)
        # A run stopped only by such a timeout goes on from its corpus for the time left.
        ((rc != 0 && found == 0 && not_reproduced == 1)) || break
        restarts=$((restarts + 1))
        rc=0
    done
    found=$(find "$findings" -type f | wc -l)
    line="$t: $executed inputs in $((SECONDS - started)) s, $(ls "$corpus" | wc -l) in the corpus,"
    line+=" $found finding(s), $restarts restart(s) after a timeout that did not come back, exit $rc"
    echo "$line"
    summary+=("$line")
    if ((rc != 0 || found > 0)); then
        status=1
        grep -m 5 -E 'ERROR|runtime error|SUMMARY' "$log" || true
    fi
done
echo
echo "Fuzz figures (log per target in build-fuzz/<target>.log):"
printf '  %s\n' "${summary[@]}"
exit $status
