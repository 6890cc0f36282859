#!/usr/bin/env bash
# Measures the game's frame pacing: runs pebo in a window under a private
# Xvfb for a few seconds and prints the mean frame period and the CPU share
# of one core that the process used meanwhile.
# Usage: bench/framePacing.sh [seconds]   (after ./scripts/run or ./scripts/test built it)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$root/build/dist"
seconds="${1:-10}"
work="$(mktemp -d)"

display=95
while [[ -e "/tmp/.X${display}-lock" ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "${pebo:-}" 2>/dev/null; sleep 0.3; kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=":$display"
sleep 1

cd "$dist"
BRINKO_FRAME_COUNTER="$work/frames" ./pebo "$dist/*maps/peboMap1.peboMap*ZANTORPEBOWINCLASSBENCH*2*" &
pebo=$!
sleep 2 # start-up and loading are not measured

ticks_per_second="$(getconf CLK_TCK)"
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pebo/stat"; }
frames_start="$(cat "$work/frames")"
cpu_start="$(cpu_ticks)"
time_start="$(date +%s.%N)"
sleep "$seconds"
frames_end="$(cat "$work/frames")"
cpu_end="$(cpu_ticks)"
time_end="$(date +%s.%N)"

awk -v f0="$frames_start" -v f1="$frames_end" -v c0="$cpu_start" -v c1="$cpu_end" \
    -v t0="$time_start" -v t1="$time_end" -v hz="$ticks_per_second" 'BEGIN {
  elapsed = t1 - t0
  frames = f1 - f0
  printf "frames: %d in %.2f s\n", frames, elapsed
  printf "mean frame period: %.2f ms (target 30 to 31)\n", 1000 * elapsed / frames
  printf "CPU use: %.1f %% of one core (target under 10)\n", 100 * (c1 - c0) / hz / elapsed
}'
