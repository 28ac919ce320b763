#!/usr/bin/env bash
# The frame benchmark (100 moved trigger capsules, 50 falling bodies) against a general
# engine's headless runtime tuned to the same workload, run in turn, five pairs: prints
# microseconds per frame of each and their ratio per pair, then the median ratio.
#   [PEER=folder] bench/frame-vs-peer.sh [PAIRS]
# With `scale`, the growth instead: each side at 4 and 16 times the objects on a field as many
# times wider (the same density), and at 4 times the objects on the same field (crowded), run
# in turn, each figure beside its side's own at the plain scale.
#   [PEER=folder] bench/frame-vs-peer.sh scale
# The peer is ../shared/anchors/godot3-headless beside the repository, run with
# godot3-server (Debian), which is installed here when missing; it is not a game dependency.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-5}
peer=${PEER:-../shared/anchors/godot3-headless}
[ -f "$peer/project.godot" ] || { echo "no peer project in $peer (set PEER)" >&2; exit 2; }

if ! command -v godot3-server >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends godot3-server
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target FrameBench >/dev/null

# The peer writes into its project folder: it runs from a copy.
work=$(mktemp -d /tmp/plinkora-peer.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$peer" "$work/peer"

# Both read the scale from BENCH_K and BENCH_WIDE.
ours() {
  build/bench/FrameBench --benchmark_filter=FrameWithOnePhysicsStep 2>/dev/null |
    awk '/_median/ { print $2; exit }'
}
theirs() {
  godot3-server --path "$work/peer" --fixed-fps 50 2>/dev/null |
    sed -n 's/.*per_frame_us=\([0-9.]*\).*/\1/p'
}

if [ "$mode" = scale ]; then
  printf '%-22s %12s %8s %12s %8s\n' scale "ours (us)" growth "peer (us)" growth
  base_ours=
  base_theirs=
  for setting in "1 0" "4 1" "16 1" "4 0"; do
    read -r k wide <<<"$setting"
    # Fewer peer frames at the larger scales: a frame there takes up to 20 ms.
    a=$(BENCH_K=$k BENCH_WIDE=$wide ours)
    b=$(BENCH_K=$k BENCH_WIDE=$wide BENCH_N=$((k == 1 ? 3000 : 600)) theirs)
    [ -n "$a" ] && [ -n "$b" ] || { echo "k=$k: a run printed no figure" >&2; exit 1; }
    base_ours=${base_ours:-$a}
    base_theirs=${base_theirs:-$b}
    name="${k}x, $([ "$wide" = 1 ] && echo "${k}x wider field" || echo "same field")"
    printf '%-22s %12s %8s %12s %8s\n' "$name" "$a" "$(awk -v a="$a" -v b="$base_ours" 'BEGIN { printf "%.1fx", a / b }')" \
      "$b" "$(awk -v a="$b" -v b="$base_theirs" 'BEGIN { printf "%.1fx", a / b }')"
  done
  exit 0
fi

pairs=$mode
ratios=()
printf '%-6s %12s %12s %8s\n' pair "ours (us)" "peer (us)" ratio
for i in $(seq "$pairs"); do
  a=$(ours)
  b=$(theirs)
  [ -n "$a" ] && [ -n "$b" ] || { echo "pair $i: a run printed no figure" >&2; exit 1; }
  r=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')
  ratios+=("$r")
  printf '%-6s %12s %12s %8s\n' "$i" "$a" "$b" "$r"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "median ratio (ours / peer): $median"
