# Shared by the GUI test scripts, which source it first:
#   source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
# It gives them the program folder ($dist, from BRINKO_DIST, which ctest
# sets), a temporary folder ($work) removed at exit, the failure count, and
# the steps every script takes: start the game and wait for its window, count
# its frames, press Escape, wait for its exit, run a private X server and a
# window manager. Whatever a script starts is ended when it exits.
set -u
dist="${BRINKO_DIST:?BRINKO_DIST must name the program folder}"
work="$(mktemp -d)"
failures=0
pebo_pid=""  # the game start_game started, while it runs
window=""    # its window, and the client area's place on the screen
left=0
top=0
exit_commands=()

# at_exit COMMAND: runs COMMAND when the script exits, after the game has been
# ended; the last command given runs first.
at_exit() { exit_commands=("$1" "${exit_commands[@]}"); }

cleanup() {
  local command
  stop_game
  for command in "${exit_commands[@]}"; do eval "$command"; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# finish WHAT: the last line of the script; the status says whether it passed.
finish() {
  if ((failures == 0)); then echo "$1: all checks passed"; else echo "$1: $failures failed"; fi
  exit $((failures > 0))
}

need_display() {
  xdpyinfo >/dev/null 2>&1 || { echo "FAIL: no X display at DISPLAY=${DISPLAY:-}"; exit 1; }
}

# start_display SIZE [FIRST]: a private Xvfb of SIZE (WIDTHxHEIGHT) on the first
# free display number from FIRST (120) on, which becomes DISPLAY.
# -noreset: the server would otherwise reset when its last client leaves,
# refusing the programs that connect meanwhile.
display_pid=""
start_display() {
  local number="${2:-120}"
  while [[ -e "/tmp/.X${number}-lock" || -e "/tmp/.X11-unix/X${number}" ]]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 "$1x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  display_pid=$!
  export DISPLAY=":$number"
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "no Xvfb at $1"
  return 1
}
stop_display() {
  [[ -n "$display_pid" ]] || return 0
  kill "$display_pid" 2>/dev/null
  wait "$display_pid" 2>/dev/null
  display_pid=""
}
at_exit stop_display

# start_window_manager: openbox on DISPLAY, once it manages the screen.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  at_exit "kill $! 2>/dev/null"
  for _ in $(seq 300); do
    window_manager_runs && return 0
    sleep 0.1
  done
  fail "openbox did not start"
  return 1
}
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The number of frames the game has run (its BRINKO_FRAME_COUNTER file).
frames() {
  local count
  count="$(cat "$work/frames" 2>/dev/null)"
  echo "${count:-0}"
}

# wait_frames N: until N more frames have run (at most 10 s); status 1 when
# they did not (the game may have ended, as some steps expect).
wait_frames() {
  local target=$(($(frames) + $1))
  for _ in $(seq 200); do
    (($(frames) >= target)) && return 0
    sleep 0.05
  done
  return 1
}

# start_game LEVEL CLASS [MODE]: ends a game still running, then starts pebo
# in the program folder on LEVEL with window class CLASS in MODE (2, a
# window, unless given) and waits until its window shows and frames run
# (loading done). Sets pebo_pid, window, left and top; the game's standard
# error goes to $work/stderr.
start_game() {
  local level="$1" class="$2" mode="${3:-2}"
  stop_game
  rm -f "$work/frames"
  (cd "$dist" && BRINKO_FRAME_COUNTER="$work/frames" exec ./pebo "$dist/*$level*$class*$mode*" 2>>"$work/stderr") &
  pebo_pid=$!
  # SDL may replace the first window when the display opens, so the window
  # is looked up once frames run.
  window=""
  for _ in $(seq 300); do
    if (($(frames) > 2)); then
      window="$(xdotool search --onlyvisible --classname "^$class\$" 2>/dev/null | head -n 1)"
      [[ -n "$window" ]] && break
    fi
    sleep 0.1
  done
  [[ -n "$window" ]] || { fail "no running game window of class $class"; return 1; }
  read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
}

# stop_game: ends the game start_game started, if it still runs.
stop_game() {
  [[ -n "$pebo_pid" ]] || return 0
  kill "$pebo_pid" 2>/dev/null
  wait "$pebo_pid" 2>/dev/null
  pebo_pid=""
}

# expect_exit WHAT [STATUS]: the game ends within 5 s with STATUS (0).
expect_exit() {
  local what="$1" expected="${2:-0}" status
  for _ in $(seq 50); do
    if ! kill -0 "$pebo_pid" 2>/dev/null; then
      wait "$pebo_pid"
      status=$?
      pebo_pid=""
      [[ "$status" == "$expected" ]] || fail "$what: exit status $status, expected $expected"
      return
    fi
    sleep 0.1
  done
  fail "$what: the game did not end"
  stop_game
}

expect_running() {
  kill -0 "$pebo_pid" 2>/dev/null || fail "$1: the game ended"
}

# press_escape: held about 150 ms, as a person presses it, so that a game that
# polls its keyboard once a frame sees it.
press_escape() {
  xdotool keydown Escape
  sleep 0.15
  xdotool keyup Escape
}
