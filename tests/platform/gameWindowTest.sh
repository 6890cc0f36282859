#!/usr/bin/env bash
# The game window under X: its class name and place, frames that stop while
# it is hidden, the ways to end the game (a tap of Escape with the focus on
# another window, Escape on the game, a close request), and hostile data folders.
# Usage: gameWindowTest.sh CLOSE_WINDOW_BY_CLASS_PROGRAM
closeByClass="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
need_display
export ALSOFT_DRIVERS=null
at_exit 'kill "${other_pid:-}" 2>/dev/null'

# 1. Class name and the client area centred on the 1024 x 768 screen.
if start_game maps/peboMap1.peboMap ZANTORPEBOWINCLASS7; then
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

  # 3. Escape while another window has the keyboard focus, tapped: pressed
  #    and let go at once, between two of the game's polls of the keyboard.
  xmessage -name otherApp "another application" &
  other_pid=$!
  sleep 0.5
  other="$(xdotool search --classname '^otherApp$' | head -n 1)"
  [[ -n "$other" ]] && xdotool windowfocus "$other"
  xdotool key --delay 0 Escape
  expect_exit "a tap of Escape with the focus elsewhere"
  kill "$other_pid" 2>/dev/null
fi

# 4. A close request (WM_DELETE_WINDOW), as the launcher sends it.
if start_game maps/peboMap1.peboMap ZANTORPEBOWINCLASS8; then
  sleep 0.3
  "$closeByClass" ZANTORPEBOWINCLASS8 || fail "close request not sent"
  expect_exit "close request"
fi

# 4b. Under a window manager, its own close command (Alt+F4 on the focused
#     game) ends the game the same way.
if window_manager_runs && start_game maps/peboMap1.peboMap ZANTORPEBOWINCLASS10; then
  sleep 0.3
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool keydown alt keydown F4
  sleep 0.15
  xdotool keyup F4 keyup alt
  expect_exit "the window manager's close command"
fi

# 5. Escape on the game in full screen.
if start_game maps/peboMap1.peboMap ZANTORPEBOWINCLASS9 0; then
  sleep 0.3
  press_escape
  expect_exit "Escape in full screen"
fi

# 6. --help and --version end at once with status 0. (Start-ups that fail
#    are tested without a display, in peboProgramTest.cpp.)
"$dist/pebo" --help | grep -q 'ZANTORPEBOWINCLASS0' || fail "--help shows no example"
"$dist/pebo" --version | grep -q '^pebo ' || fail "--version"

# 7. Hostile data folders under a real window: each plays; none hangs, and
#    the sound device is closed on every way out. Folders are copies of the
#    program folder made of links, with one file replaced.
fake_dist() {
  rm -rf "$work/fake"
  cp -rs "$dist/." "$work/fake"
}
line="$dist/*maps/peboMap1.peboMap*BRINKOHOSTILE*2*"
# plays WHAT: a game started in $work/fake with BRINKO_FRAME_COUNTER runs
# frames and ends with Escape.
plays() {
  rm -f "$work/frames"
  (cd "$work/fake" && BRINKO_FRAME_COUNTER="$work/frames" exec ./pebo "${2:-$line}" 2>"$work/stderr") &
  pebo_pid=$!
  for _ in $(seq 100); do
    [[ "$(frames)" -gt 5 ]] && break
    sleep 0.1
  done
  [[ "$(frames)" -gt 5 ]] || fail "$1: no frames"
  press_escape
  expect_exit "$1"
  if grep -q 'device not closed' "$work/stderr"; then fail "$1: the sound device was left open"; fi
}
fake_dist
rm "$work/fake/sounds/s3.wav"
mkfifo "$work/fake/sounds/s3.wav"
plays "a named pipe as a sound"
fake_dist
mkfifo "$work/fake/pipe.peboMap"
plays "a named pipe as the level" "$work/fake/*$work/fake/pipe.peboMap*BRINKOHOSTILE*2*"
fake_dist
rm "$work/fake/bmps/brinkoIcon.bmp"
# A 54-byte header that claims 60000 x 60000 pixels.
python3 -c 'import struct, sys; sys.stdout.buffer.write(b"BM" + struct.pack("<IHHI", 1078, 0, 0, 54) + struct.pack("<IiiHHIIiiII", 40, 60000, 60000, 1, 24, 0, 1024, 0, 0, 0, 0) + bytes(1024))' >"$work/fake/bmps/brinkoIcon.bmp"
plays "an icon that lies about its size"
rm "$work/fake/bmps/brinkoIcon.bmp"
convert -size 2100x2100 xc:orange -type truecolor "bmp3:$work/fake/bmps/brinkoIcon.bmp"
plays "a huge icon"
# The frame counter never writes over a file that exists.
fake_dist
printf 'keep me\n' >"$work/kept"
rm -f "$work/frames"
ln -s "$work/kept" "$work/frames"
(cd "$work/fake" && BRINKO_FRAME_COUNTER="$work/frames" exec ./pebo "$line" 2>"$work/stderr") &
pebo_pid=$!
sleep 2
press_escape
expect_exit "a frame counter naming a link"
[[ "$(cat "$work/kept")" == "keep me" ]] || fail "the frame counter wrote over an existing file"

finish "game window"
