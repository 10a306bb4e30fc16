#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it against the local server. Run it again for a second player.
# Arguments go to the client: ./run.sh --help
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_packages run
build release moru moru_devserver

port=${MORU_PORT:-15010}
keys=$PWD/build/keys
settings=build/settings-$port.json

# Looks the port up among the listening sockets: a trial connection would make the server log a failed handshake.
is_listening() {
    awk -v port="$(printf ':%04X' "$port")" '$4 == "0A" && substr($2, length($2) - 4) == port { found = 1 }
        END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

# Every window holds a shared lock on this file while it plays; the server lives until none does.
lock=build/run-$port.lock
exec {playing}>"$lock"
flock -s "$playing"

client=
trap '[[ -n $client ]] && kill "$client" 2>/dev/null || true' EXIT

exec {starting}>"$lock.start"
flock -x "$starting"
if ! is_listening; then
    log=build/devserver-$port.log
    echo "Starting the local server; its log is $log"
    # A session of its own, so that neither a closed terminal nor Ctrl-C of this window ends the other's game.
    setsid scripts/serve_while_played.sh "$lock" --port "$port" --keys "$keys" \
        {playing}>&- {starting}>&- </dev/null >"$log" 2>&1 &
    until is_listening; do
        kill -0 "$!" 2>/dev/null || { cat "$log" >&2; exit 1; }
        sleep 0.05
    done
fi
exec {starting}>&-

# A player's settings: no console button, no frame statistics and a quiet log.
cat >"$settings" <<JSON
{
  "DEBUG": 1,
  "LOG_LEVEL": 3,
  "SHOW_FPS": false,
  "GAME_SERVER_PORT": $port,
  "CLIENT_PRIVATE_KEY_FILE": "$keys/client.key",
  "SERVER_PUBLIC_KEY_FILE": "$keys/server.pub"
}
JSON

build/release/bin/moru --settings "$settings" "$@" &
client=$!
wait "$client"
