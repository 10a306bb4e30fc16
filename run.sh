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

started=()
trap 'kill "${started[@]}" 2>/dev/null || true' EXIT

if ! is_listening; then
    build/release/bin/moru_devserver --port "$port" --keys "$keys" &
    started+=($!)
    until is_listening; do
        kill -0 "$!" 2>/dev/null || exit 1
        sleep 0.05
    done
fi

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
started+=($!)
wait $!
