#!/usr/bin/env bash
# The game under a flood of input, as a real mouse and keyboard send it: a
# burst of 1,500 pointer moves, or keys held for 3 s with the server's key
# repeat (two keys at 25 repeats a second, after the 0.66 s delay, outrun
# one message a frame by some 40 events in that time: over a second of
# backlog for a game that queued them). After either, a click on the
# control panel's exit button, Escape and a close request must each end the
# game within 3 frames (counted with BRINKO_FRAME_COUNTER, not with a clock).
# Usage: floodGuiTest.sh CLOSE_WINDOW_BY_CLASS_PROGRAM  (BRINKO_DIST names the program folder)
closeByClass="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
need_display
export ALSOFT_DRIVERS=null
at_exit 'xdotool keyup f d Escape 2>/dev/null'
count=0
answer_frames=3

# pointer_burst: 1,500 moves back and forth over the picture in one go,
# ending on the playing field.
pointer_burst() {
  local moves=()
  for i in $(seq 1500); do
    moves+=(mousemove $((left + (i * 7) % 640)) $((top + (i * 13) % 480)))
  done
  xdotool "${moves[@]}" mousemove $((left + 300)) $((top + 300))
}

# held_keys: F (jump) and D (fire) held for 3 s.
held_keys() {
  xdotool keydown f keydown d
  sleep 3
  xdotool keyup f keyup d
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
    stop_game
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
    count=$((count + 1))
    class="BRINKOFLOOD$count"
    if start_game maps/peboMap1.peboMap "$class"; then
      $flood
      $answer
      answered "$answer after $flood"
    fi
  done
done

finish "input flood"
