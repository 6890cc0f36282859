#!/usr/bin/env bash
# The real game records passed levels: a level of flat ground is run to its
# goal with the right arrow held by three games at once, then, from the begin
# screen, once more in the first. The results file must hold a
# record of each pass with the level's hash, the frames that the actor code
# counts for the same run, and the lives left and lost.
# Usage: resultsGuiTest.sh FRAMES_TO_GOAL  (BRINKO_DIST names the program folder)
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
frames_to_goal="${1:?}"
pids=()
at_exit 'xdotool keyup Right 2>/dev/null; for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done'
need_display
export ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$work/data"
results="$XDG_DATA_HOME/Brinko/results.txt"

# Thirteen empty rows over two rows of stone, no objects ("0" is empty).
level="$work/flat run.peboMap"
{
  for _ in $(seq 13); do printf '%*s' 181 '' | tr ' ' '0'; done
  for _ in 1 2; do printf '%*s' 181 '' | tr ' ' '3'; done
  printf '平地#0*'
} >"$level"
expected_frames="$("$frames_to_goal" "$level")"
expected_hash="$(python3 -c '
import sys
h = 0xcbf29ce484222325
for b in open(sys.argv[1], "rb").read():
    h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
print("%016x" % h)' "$level")"
[[ "$expected_frames" -gt 0 ]] || { echo "FAIL: the fixture level is not passed by running right"; exit 1; }

records() {
  grep -c '^passed ' "$results" 2>/dev/null || echo 0
}

# wait_records N: until the file holds N records (at most 90 s).
wait_records() {
  for _ in $(seq 900); do
    (($(records) >= $1)) && return 0
    sleep 0.1
  done
  fail "$(records) records, expected $1"
  return 1
}

# start_game NAME: a game in a window on the level; its frames are counted in $work/NAME.
start_game() {
  (cd "$dist" && BRINKO_FRAME_COUNTER="$work/$1" exec ./pebo "$dist/*$level*BRINKORESULTS$1*2*" 2>>"$work/stderr") &
  pids+=($!)
  for _ in $(seq 100); do
    [[ -s "$work/$1" ]] && return 0
    sleep 0.1
  done
  fail "game $1 shows no frames"
}

# Right is held from before each level's first frame, as framesToGoal holds
# it. The three games pass at once, each writing its record under the lock.
xdotool keydown Right
start_game one
start_game two
start_game three
wait_records 3
# After the pass screen, the begin screen's start button plays the level again.
sleep 4
window="$(xdotool search --onlyvisible --classname '^BRINKORESULTSone$' | head -n 1)"
xdotool mousemove --window "$window" 300 130 mousedown 1
sleep 0.15
xdotool mouseup 1
wait_records 4
xdotool keyup Right

python3 - "$results" "$expected_hash" "$expected_frames" <<'CHECK' || failures=$((failures + 1))
import sys
path, expected_hash, expected_frames = sys.argv[1], sys.argv[2], int(sys.argv[3])
lines = open(path, "rb").read().decode("ascii").splitlines()
problems = []
if lines[0] != "BrinkoResults 1":
    problems.append("header %r" % lines[0])
records = [line.split(" ") for line in lines[1:]]
if len(records) != 4:
    problems.append("%d records" % len(records))
for fields in records:
    _, _, level_hash, frames, lives, lost, coins, shots, level_path = fields
    if level_hash != expected_hash:
        problems.append("hash %s, expected %s" % (level_hash, expected_hash))
    if int(frames) != expected_frames:
        problems.append("%s frames, expected %d" % (frames, expected_frames))
    if (lives, lost, coins, shots) != ("5", "0", "0", "0"):
        problems.append("lives, lost, coins, shots %s" % [lives, lost, coins, shots])
    if not level_path.endswith("/flat%20run.peboMap"):
        problems.append("path %s" % level_path)
for problem in problems:
    print("FAIL:", problem)
sys.exit(1 if problems else 0)
CHECK

if [[ "$failures" -gt 0 ]]; then
  cat "$results" "$work/stderr" 2>/dev/null
  exit 1
fi
echo "4 passes recorded"
