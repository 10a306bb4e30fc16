#!/usr/bin/env bash
# Times the client from its start to the login controls, against a development server of its own, without a display.
# Usage: startup_time.sh [BUILD_DIR] [RUNS]. Prints each time and the median, and fails when the median is 1 s or more.
set -euo pipefail

build=${1:-build/release}
runs=${2:-5}
folder=$(mktemp -d)
server=
trap '[[ -n $server ]] && kill "$server" 2>/dev/null; rm -rf "$folder"' EXIT

mkfifo "$folder/greeting"
"$build/bin/moru_devserver" --port 0 --keys "$folder" --no-notices >"$folder/greeting" 2>"$folder/server.log" &
server=$!
read -r greeting <"$folder/greeting"
port=${greeting##*:}

cat >"$folder/settings.json" <<JSON
{"DEBUG": 1, "LOG_LEVEL": 2, "SHOW_FPS": false, "GAME_SERVER_ADDRESS": "127.0.0.1", "GAME_SERVER_PORT": $port,
 "CLIENT_PRIVATE_KEY_FILE": "$folder/client.key", "SERVER_PUBLIC_KEY_FILE": "$folder/server.pub"}
JSON

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=dummy
times=()
for ((run = 1; run <= runs; ++run)); do
    rm -rf "$folder/data"
    start=$(date +%s%N)
    # The client logs this line once the account field is shown; it is stopped right after.
    coproc client { exec "$build/bin/moru" --settings "$folder/settings.json" --data-dir "$folder/data" 2>&1; }
    shown=
    while IFS= read -r -t 10 line <&"${client[0]}"; do
        if [[ $line == *"the account field is shown"* ]]; then
            shown=$(date +%s%N)
            break
        fi
    done
    kill "$client_PID" 2>/dev/null || true
    wait "$client_PID" 2>/dev/null || true
    if [[ -z $shown ]]; then
        echo "run $run: the login controls were not shown" >&2
        exit 1
    fi
    milliseconds=$(((shown - start) / 1000000))
    times+=("$milliseconds")
    echo "run $run: ${milliseconds} ms"
done

median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
echo "median: ${median} ms from the start to the login controls"
((median < 1000))
