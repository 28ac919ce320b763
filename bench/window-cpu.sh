#!/usr/bin/env bash
# The windowed game's share of a core on a virtual display (Xvfb), as on a machine without a
# GPU. Each level plays untouched (LEVEL), or played by its stored seed-1 line (LEVEL+): a few
# seconds to settle, then pidstat samples the game and the display for MEASURE seconds. Prints per level the renderer the game chose, its CPU share
# (100 % is one core), the display's share, the game's resident memory and threads, and the
# frames it showed a second (from its log).
#   [GAME=build/plinkora] [MEASURE=30] [SIZE=1280x720] bench/window-cpu.sh [LEVEL...]
# Levels default to Level30 (untouched) and Level47+ (played). Xvfb and pidstat (Debian's xvfb and sysstat) are
# installed here when missing; neither is a game dependency.
set -uo pipefail
cd "$(dirname "$0")/.."
game=${GAME:-build/plinkora}
seconds=${MEASURE:-30}
size=${SIZE:-1280x720}
settle=5
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(Level30 Level47+)

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v pidstat >/dev/null || missing+=(sysstat)
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
[ -x "$game" ] || { echo "no game program at $game (set GAME)" >&2; exit 2; }

work=$(mktemp -d /tmp/plinkora-window.XXXXXX)
xvfb_pid=
game_pid=
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, numbered by Xvfb itself.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(cat "$work/display")"

# The mean %CPU of one process over the sampled seconds.
cpu_of() { pidstat -h -u -p "$1" "$seconds" 1 | awk -v pid="$1" '$3 == pid { cpu = $8 } END { print cpu }'; }

printf '%-10s %-10s %8s %8s %8s %8s %8s\n' level renderer "cpu %" "xvfb %" "rss MB" threads fps
for run in "${levels[@]}"; do
  level=${run%+}
  played=()
  [ "$run" != "$level" ] && played=(--seed 1 --input "assets/solutions/$level.1.json")
  # Enough frames to outlast the sampling; the game ends itself after them.
  frames=$(((settle + seconds + 3) * 60))
  DISPLAY=$display "$game" --assets assets --scene "$level" --size "$size" --frames "$frames" "${played[@]}" \
    --store "$work/store.db" --log "$work/$level.log" >"$work/$level.out" 2>&1 &
  game_pid=$!
  sleep "$settle"
  cpu_of "$xvfb_pid" >"$work/xvfb" &
  sampler=$!
  cpu=$(cpu_of "$game_pid")
  rss=$(ps -o rss= -p "$game_pid" | awk '{ printf "%.0f", $1 / 1024 }')
  threads=$(ps -o nlwp= -p "$game_pid" | tr -d ' ')
  wait "$sampler"
  wait "$game_pid"
  game_pid=
  renderer=$(sed -n 's/^drawing with \([^ ,;]*\).*/\1/p' "$work/$level.log" | head -1)
  fps=$(sed -n 's/^shown: .* (\([0-9.]*\) a second)$/\1/p' "$work/$level.log" | tail -1)
  printf '%-10s %-10s %8s %8s %8s %8s %8s\n' "$run" "${renderer:-?}" "${cpu:-?}" "$(cat "$work/xvfb")" \
    "${rss:-?}" "${threads:-?}" "${fps:-?}"
done
