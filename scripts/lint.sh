#!/usr/bin/env bash
# Checks the format of all C++, or runs clang-tidy over a built release tree.
# usage: scripts/lint.sh format | tidy [FILE.cpp...]
set -euo pipefail
cd "$(dirname "$0")/.."

case ${1:-} in
format)
    find src tests tools -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run --Werror
    ;;
tidy)
    shift
    (($#)) || set -- $(find src tools -name '*.cpp')
    printf '%s\n' "$@" | xargs -n 1 -P "${JOBS:-$(nproc)}" \
        clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
    ;;
*)
    sed -n 's/^# usage/usage/p' "$0" >&2
    exit 2
    ;;
esac
