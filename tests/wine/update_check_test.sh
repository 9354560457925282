#!/usr/bin/env bash
# Runs the Windows update check for real under Wine against a local stand-in
# service (tests/wine/update_server.py) and checks what it shows, whether it
# records the time and how long it takes to give up or to stop.
#
#   tests/wine/update_check_test.sh            build the probe, then run
#   UPDATE_PROBE=path/to/probe.exe tests/...   use a probe built elsewhere
#
# Prints "N passed, M failed" and exits non-zero when a case failed.
set -u

root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/talvorn-update-wine.XXXXXX)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
wine_bin=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
server_pid=""
passed=0
failed=0

cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
    WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

build_probe() {
    probe="${UPDATE_PROBE:-}"
    [ -n "$probe" ] && return 0
    probe="$root/build/update-wine/update_probe.exe"
    mkdir -p "$(dirname "$probe")"
    x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion \
        -Wno-sign-conversion -DUNICODE -D_UNICODE -DWIN32_LEAN_AND_MEAN -DNOMINMAX \
        -I"$root/host/update" "$root"/host/update/*.cpp "$root/tests/wine/update_probe.cpp" \
        -static -static-libgcc -static-libstdc++ -lws2_32 -o "$probe"
}

start_server() {  # mode
    rm -f "$work/port" "$work/request"
    python3 "$root/tests/wine/update_server.py" "$1" "$work/port" "$work/request" &
    server_pid=$!
    for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
    port=$(cat "$work/port")
}

stop_server() {
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=""
}

# A port with nothing listening: bound once by the system, then released.
free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'
}

run_probe() {  # host port args...
    local host=$1 port_=$2
    shift 2
    TALVORN_UPDATE_HOST=$host TALVORN_UPDATE_PORT=$port_ timeout 60 \
        "${run_prefix[@]}" "$wine_bin" "$probe" "$@" >"$work/out" 2>"$work/err"
}

value() { sed -n "s/^$1: //p" "$work/out" | tr -d '\r'; }

check() {  # name condition-result
    if [ "$2" = 0 ]; then
        passed=$((passed + 1))
        echo "ok   $1"
    else
        failed=$((failed + 1))
        echo "FAIL $1"
        sed 's/^/     | /' "$work/out"
    fi
}

case_answer() {  # name mode expected-shown(or -) expected-recorded
    local name=$1 mode=$2 shown=$3 recorded=$4
    start_server "$mode"
    run_prefix=()
    run_probe 127.0.0.1 "$port" due 20000 1000
    stop_server
    local got_shown
    got_shown=$(value shown)
    [ "$shown" = - ] && shown=""
    [ "$got_shown" = "$shown" ] && [ "$(value recorded)" = "$recorded" ] \
        && [ -n "$(value ended-by-itself-ms)" ]
    check "$name" $?
}

build_probe || { echo "0 passed, 1 failed (probe did not build)"; exit 1; }
"$wine_bin" wineboot -i >/dev/null 2>&1
run_prefix=()

message="TalvornIME 4.1 is available. नया संस्करण उपलब्ध है।"
case_answer "200 answer: its body is shown, the time recorded" ok "$message" yes
case_answer "200 with empty body: nothing shown, time recorded" ok-empty - yes
case_answer "404 answer: nothing shown, time recorded" not-found - yes
case_answer "404 whose body says 200 OK: the body is shown" not-found-ok "status 200 OK anyway" yes
case_answer "headers ending in LF only: nothing shown, time recorded" lf-only - yes

start_server ok
run_probe 127.0.0.1 "$port" due 20000 1000
stop_server
python3 - "$work/request" "$port" <<'PY'
import re, sys
request = open(sys.argv[1], "rb").read()
pattern = (rb"GET /check-update\?p=1&s=01030206&l1=[0-9]*&l2=(?:[0-9]+[01])? HTTP/1\.1\r\n"
           rb"Host: 127\.0\.0\.1:" + sys.argv[2].encode() + rb"\r\nConnection: close\r\n\r\n")
sys.exit(0 if re.fullmatch(pattern, request) else 1)
PY
[ $? = 0 ] && [ "$(value recorded-delta)" -ge 604800 ] && [ "$(value recorded-delta)" -le 604830 ]
check "request is byte exact, recorded time is the time of the check" $?

start_server ok
run_probe 127.0.0.1 "$port" recent 20000 1000
stop_server
[ ! -s "$work/request" ] && [ "$(value recorded)" = no ] && [ -z "$(value shown)" ]
check "one second short of seven days: no request, time unchanged" $?

run_probe 127.0.0.1 "$(free_port)" due 20000 1000
[ "$(value recorded)" = no ] && [ -z "$(value shown)" ] && [ -n "$(value ended-by-itself-ms)" ]
check "unreachable port: nothing shown, time unchanged" $?

run_probe no-such-host.invalid 80 due 30000 1000
[ "$(value recorded)" = no ] && [ -z "$(value shown)" ]
check "unresolvable name: nothing shown, time unchanged" $?

start_server silent
run_probe 127.0.0.1 "$port" due 30000 1000
stop_server
ended=$(value ended-by-itself-ms)
[ -n "$ended" ] && [ "$ended" -ge 9000 ] && [ "$ended" -le 13000 ] \
    && [ "$(value recorded)" = yes ] && [ -z "$(value shown)" ]
check "service that never answers: given up after the time-out (${ended:-?} ms)" $?

start_server silent
run_probe 127.0.0.1 "$port" due 1000 1000
stop_server
stopped=$(value stop-ms)
# The wait notices the stop request itself, well before stop() gives up on it.
[ "$(value still-running)" = yes ] && [ -n "$stopped" ] && [ "$stopped" -le 500 ]
check "exit while waiting for the service: the thread ends in ${stopped:-?} ms" $?

start_server flood
run_probe 127.0.0.1 "$port" due 20000 1000
stop_server
shown_length=$(value shown-length)
# Reception stops at its limit by itself; the box shows 2,000 characters and an ellipsis.
[ "$shown_length" = 2001 ] && [ -n "$(value ended-by-itself-ms)" ] \
    && [ "$(value recorded)" = yes ]
check "endless answer: reception ends at its limit, ${shown_length:-?} characters shown" $?

if command -v xvfb-run >/dev/null; then
    # The box needs a display; restart this prefix's Wine session inside one.
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    start_server ok
    run_prefix=(xvfb-run -a)
    run_probe 127.0.0.1 "$port" due 4000 1000 --message-box
    run_prefix=()
    stop_server
    stopped=$(value stop-ms)
    # The time was recorded before the box opened: leaving the program with it open does not
    # bring the same box back at the next start.
    [ "$(value box-open)" = yes ] && [ -n "$stopped" ] && [ "$stopped" -le 1100 ] \
        && [ "$(value recorded)" = yes ]
    check "exit with the message box open: stop returns in ${stopped:-?} ms" $?
fi

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
