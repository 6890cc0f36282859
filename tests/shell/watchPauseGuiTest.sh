#!/usr/bin/env bash
# Watching and pausing in the real game under X: pebo --watch plays a
# shipped level's replay to its pass screen and ends by itself, F held runs
# it four times as fast, and P freezes the field of a game in play for 100
# frames while a direction is held, with its music paused (as the sound
# device reports it in the game's sound log), then lets both go on. BRINKO_SCREENSHOTS,
# when it names a folder, receives the pass screen and the paused field.
# Usage: watchPauseGuiTest.sh  (BRINKO_DIST and BRINKO_SOURCE set by ctest)
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
need_display
export ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$work/data"
replay="${BRINKO_SOURCE:?}/tests/actors/replays/peboMap1.txt"
run_frames="$(awk '{n += $2} END {print n}' "$replay")"

shot() { xwd -root -silent | convert xwd:- -crop 640x480+"$left"+"$top" "$1"; }
field() { xwd -root -silent | convert xwd:- -crop 576x480+"$left"+"$top" rgb:- | md5sum; }
keep_shot() { [[ -n "${BRINKO_SCREENSHOTS:-}" ]] && shot "$BRINKO_SCREENSHOTS/$1"; }
press() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }

# start_watch [KEY]: pebo --watch on the first level's replay, KEY held from
# its start when given.
start_watch() {
  rm -f "$work/frames"
  [[ -n "${1:-}" ]] && xdotool keydown "$1"
  (cd "$dist" && BRINKO_FRAME_COUNTER="$work/frames" exec ./pebo --watch "$replay" maps/peboMap1.peboMap WATCHTEST \
    2>>"$work/stderr") &
  pebo_pid=$!
  window=""
  for _ in $(seq 300); do
    window="$(xdotool search --onlyvisible --classname '^WATCHTEST$' 2>/dev/null | head -n 1)"
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "no watch window"
  read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
}

# wait_until_frame N [SECONDS]: until frame N has run.
wait_until_frame() {
  for _ in $(seq $((${2:-60} * 20))); do
    (($(frames) >= $1)) && return 0
    sleep 0.05
  done
  fail "frames stopped at $(frames), before $1"
}

# At normal speed every frame is one play frame: the goal is reached at the
# run's last frame, and the pass screen has arrived 64 frames later.
start_watch
wait_until_frame $((run_frames + 70))
keep_shot watchPassScreen.png
# The pass screen's dark panel stands over the middle of the sky.
brightness="$(xwd -root -silent | convert xwd:- -crop 100x40+$((left + 270))+$((top + 180)) -format '%[fx:mean]' info:-)"
awk -v b="$brightness" 'BEGIN {exit !(b < 0.35)}' || fail "no pass screen after the run's frames (brightness $brightness)"
expect_exit "the watch after its pass screen" 0
[[ -e "$XDG_DATA_HOME/Brinko/results.txt" ]] && fail "the watch recorded a result"
(($(frames) >= run_frames + 90 && $(frames) < run_frames + 120)) ||
  fail "the watch ended after $(frames) frames; the run takes $run_frames and the pass screen about 95"

# F held: four play frames in each frame.
start_watch f
expect_exit_within() {
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$pebo_pid" 2>/dev/null || { wait "$pebo_pid"; pebo_pid=""; return 0; }
    sleep 0.1
  done
  fail "the fast watch did not end within $1 s"
}
expect_exit_within 40
xdotool keyup f
fast="$(frames)"
((fast < run_frames / 4 + 130)) || fail "fast-forward ran $fast frames for a run of $run_frames"

# A watch of a run that cannot be read ends at once with status 2 and a reason.
printf 'R 5\nnot a run\n' >"$work/bad.peboRun"
(cd "$dist" && ./pebo --watch "$work/bad.peboRun" maps/peboMap1.peboMap 2>"$work/bad.err")
status=$?
[[ $status == 2 ]] || fail "a damaged run: status $status"
grep -q "cannot watch" "$work/bad.err" || fail "a damaged run: no reason on stderr"

# Pause: the field stands still for 100 frames with Right held, then goes on.
# The music's state: the last line the sound bank wrote for it.
music() { grep '^sound 110 ' "$work/sound.log" 2>/dev/null | tail -n 1 | cut -d' ' -f3; }
export BRINKO_SOUND_LOG="$work/sound.log"
start_game maps/peboMap1.peboMap PAUSETEST
unset BRINKO_SOUND_LOG
wait_frames 20
[[ "$(music)" == playing ]] || fail "the music does not play before the pause: '$(music)'"
press p
wait_frames 3
xdotool keydown Right
wait_frames 3
paused_field="$(field)"
keep_shot paused.png
wait_frames 100 || fail "frames stopped while paused"
[[ "$(field)" == "$paused_field" ]] || fail "the field moved while paused"
[[ "$(music)" == paused ]] || fail "the music did not pause with play: '$(music)'"
press p
wait_frames 30
[[ "$(music)" == playing ]] || fail "the music did not go on after the second P: '$(music)'"
xdotool keyup Right
[[ "$(field)" != "$paused_field" ]] || fail "the field did not go on after the second P"
press_escape
expect_exit "Escape while playing after a pause"

finish watchPauseGuiTest
