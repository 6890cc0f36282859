#!/usr/bin/env bash
# The game window under X: its class name and place, frames that stop while
# it is hidden, and the three ways to end the game (Escape with the focus on
# another window, Escape on the game, a close request).
# Usage: gameWindowTest.sh CLOSE_WINDOW_BY_CLASS_PROGRAM
set -u
closeByClass="$1"
dist="${BRINKO_DIST:?}"
work="$(mktemp -d)"
failures=0
pebo_pid=""

cleanup() {
  [[ -n "$pebo_pid" ]] && kill "$pebo_pid" 2>/dev/null
  [[ -n "${other_pid:-}" ]] && kill "$other_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

frames() { cat "$work/frames" 2>/dev/null || echo 0; }

xdpyinfo >/dev/null 2>&1 || { echo "FAIL: no X display at DISPLAY=${DISPLAY:-}"; exit 1; }
export ALSOFT_DRIVERS=null

# start_game CLASS MODE: starts pebo in the program folder, waits for its window.
start_game() {
  local class="$1" mode="$2"
  if [[ -n "$pebo_pid" ]]; then
    kill "$pebo_pid" 2>/dev/null
    wait "$pebo_pid" 2>/dev/null
    pebo_pid=""
  fi
  rm -f "$work/frames"
  (cd "$dist" && BRINKO_FRAME_COUNTER="$work/frames" exec ./pebo "$dist/*maps/peboMap1.peboMap*$class*$mode*") &
  pebo_pid=$!
  # Ready once the window exists and the first frame has run (loading done).
  for _ in $(seq 100); do
    window="$(xdotool search --classname "^$class\$" 2>/dev/null | head -n 1)"
    [[ -n "$window" && "$(frames)" -gt 0 ]] && return 0
    sleep 0.1
  done
  fail "no running game window of class $class"
  return 1
}

# expect_exit STATUS WHAT: the game ends within 5 s with STATUS.
expect_exit() {
  local expected="$1" what="$2"
  for _ in $(seq 50); do
    if ! kill -0 "$pebo_pid" 2>/dev/null; then
      wait "$pebo_pid"
      local status=$?
      pebo_pid=""
      [[ "$status" == "$expected" ]] || fail "$what: exit status $status, expected $expected"
      return
    fi
    sleep 0.1
  done
  fail "$what: the game did not end"
  kill "$pebo_pid" 2>/dev/null
  pebo_pid=""
}

window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

press_escape() {
  xdotool keydown Escape
  sleep 0.15
  xdotool keyup Escape
}

# 1. Class name and the client area centred on the 1024 x 768 screen.
if start_game ZANTORPEBOWINCLASS7 2; then
  class="$(xprop -id "$window" WM_CLASS)"
  [[ "$class" == 'WM_CLASS(STRING) = "ZANTORPEBOWINCLASS7", "ZANTORPEBOWINCLASS7"' ]] || fail "class: $class"
  geometry="$(xwininfo -id "$window")"
  # A window manager places its frame there instead, the client area inside it.
  if ! window_manager_runs; then
    grep -q 'Absolute upper-left X:  192' <<<"$geometry" || fail "client left is not 192"
    grep -q 'Absolute upper-left Y:  144' <<<"$geometry" || fail "client top is not 144"
  fi
  grep -q 'Width: 640' <<<"$geometry" || fail "width is not 640"
  grep -q 'Height: 480' <<<"$geometry" || fail "height is not 480"

  # 2. Hidden, no frame runs; shown again, frames resume.
  sleep 0.5
  xdotool windowunmap "$window"
  sleep 0.3
  before="$(frames)"
  sleep 1
  after="$(frames)"
  [[ "$before" == "$after" ]] || fail "frames ran while hidden ($before -> $after)"
  xdotool windowmap "$window"
  sleep 0.5
  resumed="$(frames)"
  ((resumed > after)) || fail "frames did not resume ($after -> $resumed)"

  # 3. Escape while another window has the keyboard focus.
  xmessage -name otherApp "another application" &
  other_pid=$!
  sleep 0.5
  other="$(xdotool search --classname '^otherApp$' | head -n 1)"
  [[ -n "$other" ]] && xdotool windowfocus "$other"
  press_escape
  expect_exit 0 "Escape with the focus elsewhere"
  kill "$other_pid" 2>/dev/null
fi

# 4. A close request (WM_DELETE_WINDOW), as the launcher sends it.
if start_game ZANTORPEBOWINCLASS8 2; then
  sleep 0.3
  "$closeByClass" ZANTORPEBOWINCLASS8 || fail "close request not sent"
  expect_exit 0 "close request"
fi

# 4b. Under a window manager, its own close command (Alt+F4 on the focused
#     game) ends the game the same way.
if window_manager_runs && start_game ZANTORPEBOWINCLASS10 2; then
  sleep 0.3
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool keydown alt keydown F4
  sleep 0.15
  xdotool keyup F4 keyup alt
  expect_exit 0 "the window manager's close command"
fi

# 5. Escape on the game in full screen.
if start_game ZANTORPEBOWINCLASS9 0; then
  sleep 0.3
  press_escape
  expect_exit 0 "Escape in full screen"
fi

# 6. --help and --version end at once with status 0; an empty class name fails.
"$dist/pebo" --help | grep -q 'ZANTORPEBOWINCLASS0' || fail "--help shows no example"
"$dist/pebo" --version | grep -q '^pebo ' || fail "--version"
(cd "$dist" && ./pebo "$dist/*maps/peboMap1.peboMap**2*" 2>"$work/stderr")
status=$?
[[ "$status" == 1 ]] || fail "empty class name: status $status"
grep -q '^pebo: ' "$work/stderr" || fail "empty class name: no message on stderr"

echo "$((6 - failures)) passed, $failures failed"
exit $((failures > 0))
