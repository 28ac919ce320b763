#!/usr/bin/env bash
# An ordinary client's listings while 3,000 idle, 64 slow-header and 100 slow-body connections
# hold the leaderboard service (SQLite, a board of 100,000 names). Prints p50/p99/max.
#   bench/slow-client-bench.sh [IDLE] [SLOW_HEADERS] [SLOW_BODIES] [REQUESTS] [SECONDS]
# Everything listens on 127.0.0.1 and stops by itself: after REQUESTS listings or SECONDS.
set -euo pipefail
cd "$(dirname "$0")/.."
idle=${1:-3000} slow_headers=${2:-64} slow_bodies=${3:-100} requests=${4:-5000} seconds=${5:-60}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j5 --target plinkora-board board-seed slow-client-bench >/dev/null

work=$(mktemp -d /tmp/plinkora-slow-bench.XXXXXX)
board_pid=
cleanup() {
  [ -n "$board_pid" ] && kill "$board_pid" 2>/dev/null && wait "$board_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

./build/server/plinkora-board --port 0 --rate-limit 0 --db "$work/board.db" >"$work/out" 2>"$work/log" &
board_pid=$!
for _ in $(seq 100); do
  grep -q listening "$work/out" 2>/dev/null && break
  sleep 0.1
done
port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\).*/\1/p' "$work/out")
[ -n "$port" ] || { echo "the service did not start" >&2; exit 1; }
./build/bench/board-seed 127.0.0.1 "$port" stars 100000 "$work/tokens.txt"
./build/bench/slow-client-bench "$port" "$idle" "$slow_headers" "$slow_bodies" "$requests" "$seconds"
