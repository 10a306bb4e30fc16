#!/usr/bin/env bash
# Runs the development server for as long as any window of ./run.sh holds a shared lock on LOCK, and stops it once
# the last has let go. A window that crashes lets go too, since a lock ends with the last process that has it open.
# Usage: scripts/serve_while_played.sh LOCK SERVER_ARGUMENT...
set -uo pipefail
lock=$1
shift

build/release/bin/moru_devserver "$@" &
server=$!
exec {last}>"$lock"
# The lock belongs to the open file, so it stays with this script after flock has taken it and gone.
flock -x "$last" &
waiter=$!
wait -n "$server" "$waiter"
if kill -0 "$server" 2>/dev/null; then
    # Still holding the lock, so that a window that comes meanwhile waits and then starts a server of its own.
    kill "$server"
    wait "$server"
else
    kill "$waiter" 2>/dev/null
    exit 1
fi
