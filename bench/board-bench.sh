#!/usr/bin/env bash
# Load benchmark of the leaderboard service on loopback, with wrk: posting and listing on a
# board seeded with 100,000 names, with SQLite and with Redis (a plain server and a
# three-node cluster). Prints requests a second and latencies per case, then a summary; on
# SQLite the store's own limit for posts (build/bench/commit-bench) runs right after.
#   [CONNECTIONS=64] [BOARD_THREADS=N] bench/board-bench.sh [SECONDS] [STORES...]   (default 10 s; stores: sqlite redis cluster)
# Everything it starts listens on 127.0.0.1 and is stopped when it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
[ $# -gt 0 ] && shift
stores=("$@")
[ ${#stores[@]} -eq 0 ] && stores=(sqlite redis cluster)
names=100000
wrk_threads=4
connections=${CONNECTIONS:-64}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"${JOBS:-$(nproc)}" --target plinkora-board board-seed commit-bench >/dev/null

work=$(mktemp -d /tmp/plinkora-board-bench.XXXXXX)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ -n "${KEEP_BENCH:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 25000))
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
    (exec 3<>"/dev/tcp/127.0.0.1/$((port + 10000))") 2>/dev/null && continue
    echo "$port"
    return
  done
}

wait_for_port() {
  for _ in $(seq 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
    sleep 0.1
  done
  echo "nothing listens on port $1" >&2
  return 1
}

start_redis() { # PORT [cluster]
  local extra=()
  [ "${2:-}" = cluster ] && extra=(--cluster-enabled yes --cluster-config-file "$work/nodes-$1.conf")
  redis-server --port "$1" --bind 127.0.0.1 --save "" --appendonly yes --appendfsync everysec \
    --appenddirname "aof-$1" --dir "$work" "${extra[@]}" \
    >"$work/redis-$1.log" 2>&1 &
  pids+=($!)
  wait_for_port "$1"
}

# Starts what the store needs and sets redis_address (empty for SQLite). Not run in a
# subshell, so every process it starts is in pids and stopped at the end.
start_store() {
  redis_address=
  case "$1" in
    sqlite) ;;
    redis)
      local port; port=$(free_port); start_redis "$port"; redis_address="127.0.0.1:$port" ;;
    cluster)
      local nodes=() port node
      for _ in 1 2 3; do port=$(free_port); start_redis "$port" cluster; nodes+=("127.0.0.1:$port"); done
      redis-cli --cluster create "${nodes[@]}" --cluster-replicas 0 --cluster-yes >"$work/cluster.log" 2>&1
      for node in "${nodes[@]}"; do
        for _ in $(seq 100); do
          redis-cli -p "${node##*:}" cluster info | grep -q cluster_state:ok && break
          sleep 0.1
        done
      done
      redis_address="${nodes[0]}" ;;
  esac
}

results=()
for store in "${stores[@]}"; do
  start_store "$store"
  port=$(free_port)
  args=(--port "$port" --rate-limit 0)
  [ -n "${BOARD_THREADS:-}" ] && args+=(--threads "$BOARD_THREADS") # the service's default otherwise
  if [ -n "$redis_address" ]; then args+=(--redis "$redis_address"); else args+=(--db "$work/$store.db"); fi
  ./build/server/plinkora-board "${args[@]}" >"$work/board-$store.out" 2>"$work/board-$store.log" &
  board_pid=$!
  pids+=("$board_pid")
  wait_for_port "$port"
  echo "== $store: seeding $names names"
  start=$(date +%s%N)
  ./build/bench/board-seed 127.0.0.1 "$port" stars "$names" "$work/tokens-$store.txt"
  echo "   seeded in $(( ($(date +%s%N) - start) / 1000000 )) ms"
  kinds=(post list)
  [ "$store" != sqlite ] && kinds+=(post-line) # level-board posts spread over the cluster
  for kind in "${kinds[@]}"; do
    echo "== $store: $kind for $seconds s, $connections connections"
    wrk -t"$wrk_threads" -c"$connections" -d"${seconds}s" --latency -s "bench/wrk/$kind.lua" \
      "http://127.0.0.1:$port" -- "$work/tokens-$store.txt" "$wrk_threads" | tee "$work/wrk-$store-$kind.txt"
    results+=("$store $(grep '^RESULT' "$work/wrk-$store-$kind.txt" | cut -d' ' -f2-)")
  done
  kill "$board_pid"
  wait "$board_pid" 2>/dev/null || true
  if [ "$store" = sqlite ]; then # the store's own limit for the same posts, right after ours
    echo "== sqlite: the store's group commits alone, $connections threads, $seconds s"
    ./build/bench/commit-bench "$work/limit.db" "$names" "$connections" "$seconds" | tee "$work/commit.txt"
    results+=("sqlite $(grep '^RESULT' "$work/commit.txt" | cut -d' ' -f2-)")
  fi
done

echo
echo "== summary (goals: sqlite posts within 10 % of commit, listings from the cache >= 50000/s, cluster post-line >= 2x redis, p99 < 20 ms)"
printf '%s\n' "${results[@]}"
