#!/usr/bin/env bash
# Builds the browser page (web/build.sh) into build/web/site and serves it on
# 127.0.0.1 until stopped. Prints the page's address on a line of its own.
#   tools/run-web.sh [PORT]      (default 8080)
set -euo pipefail
port=${1:-8080}
cd "$(dirname "$0")/.."
tools/install-deps.sh
site=$(web/build.sh build/web/site)
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT INT TERM
for _ in $(seq 50); do
    if python3 -c "import socket,sys; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null; then
        echo "http://127.0.0.1:$port/"
        wait "$server"
        exit
    fi
    kill -0 "$server" 2>/dev/null || { echo "run-web: cannot serve on port $port" >&2; exit 1; }
    sleep 0.1
done
echo "run-web: the server did not start on port $port" >&2
exit 1
