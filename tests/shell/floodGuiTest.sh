#!/usr/bin/env bash
# The game under a flood of input, as a real mouse and keyboard send it: a
# burst of 1,500 pointer moves, or keys held for 10 s with the server's key
# repeat. After either, a click on the control panel's exit button, Escape
# and a close request must each end the game within 3 frames (counted with
# BRINKO_FRAME_COUNTER, not with a clock).
# Usage: floodGuiTest.sh CLOSE_WINDOW_BY_CLASS_PROGRAM  (BRINKO_DIST names the program folder)
set -u
closeByClass="$1"
dist="${BRINKO_DIST:?}"
work="$(mktemp -d)"
failures=0
pebo_pid=""
count=0
answer_frames=3

cleanup() {
  [[ -n "$pebo_pid" ]] && kill "$pebo_pid" 2>/dev/null
  xdotool keyup f d Escape 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

xdpyinfo >/dev/null 2>&1 || { echo "FAIL: no X display at DISPLAY=${DISPLAY:-}"; exit 1; }
export ALSOFT_DRIVERS=null

frames() {
  local value
  value="$(cat "$work/frames" 2>/dev/null)"
  echo "${value:-0}"
}

# start_game: a windowed game on the first shipped level, once frames run.
start_game() {
  count=$((count + 1))
  class="BRINKOFLOOD$count"
  rm -f "$work/frames"
  (cd "$dist" && BRINKO_FRAME_COUNTER="$work/frames" exec ./pebo "$dist/*maps/peboMap1.peboMap*$class*2*") &
  pebo_pid=$!
  for _ in $(seq 300); do
    window="$(xdotool search --onlyvisible --classname "^$class\$" 2>/dev/null | head -n 1)"
    [[ -n "$window" && "$(frames)" -gt 2 ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || { fail "no game window"; return 1; }
  read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
}

# pointer_burst: 1,500 moves back and forth over the picture in one go,
# ending on the playing field.
pointer_burst() {
  local moves=()
  for i in $(seq 1500); do
    moves+=(mousemove $((left + (i * 7) % 640)) $((top + (i * 13) % 480)))
  done
  xdotool "${moves[@]}" mousemove $((left + 300)) $((top + 300))
}

# held_keys: F (jump) and D (fire) held for 10 s.
held_keys() {
  xdotool keydown f keydown d
  sleep 10
  xdotool keyup f keyup d
}

# wait_frames N: until N more frames have run (at most 10 s).
wait_frames() {
  local target=$(($(frames) + $1))
  for _ in $(seq 200); do
    (($(frames) >= target)) && return 0
    sleep 0.05
  done
}

# The three answers. Each records in `asked` the frame count once the
# request has reached the X server, so a slow start of the helper programs
# on a busy machine does not count against the game.
click_exit() {
  xdotool mousemove $((left + 600)) $((top + 140)) mousedown 1
  wait_frames 2 # a press and release within one frame is never seen
  xdotool mouseup 1
  asked="$(frames)"
}
escape() {
  xdotool keydown Escape
  asked="$(frames)"
  sleep 0.15
  xdotool keyup Escape
}
close_request() {
  "$closeByClass" "$class" || fail "close request not sent"
  asked="$(frames)"
}

# answered WHAT: the game ended with status 0 within answer_frames frames
# after `asked`.
answered() {
  for _ in $(seq 100); do
    kill -0 "$pebo_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pebo_pid" 2>/dev/null; then
    fail "$1: the game still runs, $(($(frames) - asked)) frames after the request"
    kill "$pebo_pid" 2>/dev/null
    wait "$pebo_pid" 2>/dev/null
    pebo_pid=""
    return
  fi
  wait "$pebo_pid"
  local status=$? taken=$(($(frames) - asked))
  pebo_pid=""
  [[ "$status" == 0 ]] || fail "$1: exit status $status"
  ((taken <= answer_frames)) || fail "$1: answered after $taken frames"
}

for flood in pointer_burst held_keys; do
  for answer in click_exit escape close_request; do
    if start_game; then
      $flood
      $answer
      answered "$answer after $flood"
    fi
  done
done

echo "$((6 - failures)) passed, $failures failed"
exit $((failures > 0))
