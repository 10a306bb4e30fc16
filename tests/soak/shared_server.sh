#!/usr/bin/env bash
# Plays two windows of ./run.sh against one local server, without a display: the server outlives the first window to
# close, even one that crashes, ends with the last, and a later start gets a new one.
# Usage: shared_server.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/../.."

export MORU_PORT=${1:-$((20000 + $$ % 10000))} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
hexport=$(printf ':%04X' "$MORU_PORT")
runs=()
# Whatever fails, no window of this test is left open, and with the windows goes the server.
trap 'for run in "${runs[@]}"; do kill $(pgrep -P "$run" -x moru) 2>/dev/null || true; done' EXIT

fail() {
    echo "shared_server: $*" >&2
    exit 1
}

# How many sockets of the port are in the state: 0A listening, 01 connected (each connection counts twice).
sockets() {
    awk -v port="$hexport" -v state="$1" '$4 == state && (substr($2, length($2) - 4) == port ||
        substr($3, length($3) - 4) == port) { ++n } END { print n + 0 }' /proc/net/tcp /proc/net/tcp6
}
server() { pgrep -f "^build/release/bin/moru_devserver --port $MORU_PORT " || true; }
client() { pgrep -P "$1" -x moru; }

# await WHAT CONDITION: gives the condition 30 s to hold, and fails saying what did not happen.
await() {
    for ((tick = 0; tick < 300; ++tick)); do
        eval "$2" && return 0
        sleep 0.1
    done
    fail "$1"
}

start() {
    ./run.sh >/dev/null 2>&1 &
    runs+=($!)
}

start
await "the first window did not connect" '(($(sockets 01) == 2))'
start
await "the second window did not connect" '(($(sockets 01) == 4))'
first=$(server)
[[ -n $first ]] || fail "no server"

# Closing a window quits the game, as SIGTERM does.
kill -TERM "$(client "${runs[0]}")"
await "the first run.sh did not end with its window" '! kill -0 "${runs[0]}" 2>/dev/null'
sleep 1
[[ $(server) == "$first" ]] || fail "the server did not outlive the first window"
[[ $(sockets 01) -eq 2 ]] || fail "the second window lost its connection"

# A crash lets go as well, and the last window takes the server with it.
kill -KILL "$(client "${runs[1]}")"
await "the server outlived the last window" '[[ -z $(server) ]]'
[[ $(sockets 0A) -eq 0 ]] || fail "the port is still taken"

start
await "a later start did not connect" '(($(sockets 01) == 2))'
[[ $(server) != "$first" ]] || fail "a later start found the old server"
kill -TERM "$(client "${runs[2]}")"
await "the later server outlived its window" '[[ -z $(server) ]]'
echo "shared_server: the server lived as long as its windows"
