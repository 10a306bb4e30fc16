#!/usr/bin/env bash
# Shows that the release, dev and arm64 builds of moru_replay take every match through the same states, frame by frame.
# usage: tools/compare_traces.sh [MATCH.json...]      (the test fixtures by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
(($#)) || set -- "$root"/tests/fixtures/matches/*.json

traces=$(mktemp -d)
trap 'rm -rf "$traces"' EXIT

for preset in release dev arm64; do
    (cd "$root" && cmake --preset $preset && cmake --build --preset $preset --target moru_replay) >"$traces/log" 2>&1 ||
        { cat "$traces/log" >&2; exit 1; }
done

status=0
for match in "$@"; do
    "$root"/build/release/bin/moru_replay "$match" --every 1 >"$traces/release"
    "$root"/build/dev/bin/moru_replay "$match" --every 1 >"$traces/dev"
    qemu-aarch64 "$root"/build/arm64/bin/moru_replay "$match" --every 1 >"$traces/arm64"
    for preset in dev arm64; do
        if cmp -s "$traces/release" "$traces/$preset"; then
            echo "$(basename "$match"): $preset agrees with release, $(tail -n 1 "$traces/release")"
        else
            echo "$(basename "$match"): $preset DIFFERS from release"
            { diff "$traces/release" "$traces/$preset" || true; } | awk '/^[<>]/ && !seen[$1]++'
            status=1
        fi
    done
done
exit $status
