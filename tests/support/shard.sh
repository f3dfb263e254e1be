#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one shard of a QtTest program: its test rows are dealt out in turn, so that ctest can run
# the shards of a long program side by side. Every row is in exactly one shard.
# Usage: shard.sh <test program> <shard, from 1> <shards>
set -euo pipefail
program=$1
shard=$2
shards=$3
source "$(dirname "$0")/shell.sh"

# One line per row: "<class> <function>" or "<class> <function> <data tag>"; a tag may hold spaces.
listing=$("$program" -datatags) || fail "$program -datatags exited with $?"
rows=()
i=0
while read -r _ function tag; do
    [ -n "$function" ] || continue
    if ((i % shards == shard - 1)); then rows+=("$function${tag:+:$tag}"); fi
    i=$((i + 1))
done <<<"$listing"
((i > 0)) || fail "$program lists no test rows"
if ((${#rows[@]} == 0)); then
    echo "shard $shard of $shards: no rows (the program has $i)"
    exit 0
fi
exec "$program" "${rows[@]}"
