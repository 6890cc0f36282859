#!/usr/bin/env bash
# Full screen on 16:9 screens: for each screen size a private Xvfb of that
# size runs the display's fit test (aspect, centring, art pixels of even
# size, at 32 and 16 bits) and the real game in full screen, whose
# screenshot must show black bars beside a centred picture.
# Usage: fullScreenSizes.sh SCREEN_TEST_PROGRAM
set -u
screenTest="$1"
dist="${BRINKO_DIST:?}"
failures=0
xvfb_pid=""
pebo_pid=""

cleanup() {
  [[ -n "$pebo_pid" ]] && kill "$pebo_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# start_screen WIDTHxHEIGHT: a private X server of that size on a free display.
start_screen() {
  local number=120
  while [[ -e "/tmp/.X${number}-lock" || -e "/tmp/.X11-unix/X${number}" ]]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 "$1x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$number"
  for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  fail "no Xvfb at $1"
  return 1
}

stop_screen() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

# The largest channel value in a part of an xwd screenshot (0 = all black).
brightest() { convert "xwd:$1" -crop "$2" +repage -format '%[fx:int(255*maxima)]' info:; }

# game_screenshot SIZE PICTURE_LEFT PICTURE_WIDTH: the game in full screen at
# 32 bits; the bars left and right of the picture are black, the picture is not.
game_screenshot() {
  local size="$1" left="$2" width="$3" work
  local height="${size#*x}" screenWidth="${size%x*}"
  work="$(mktemp -d)"
  (cd "$dist" && BRINKO_FRAME_COUNTER="$work/frames" exec ./pebo "$dist/*maps/peboMap1.peboMap*BrinkoFullScreen*0*") &
  pebo_pid=$!
  for _ in $(seq 100); do
    [[ "$(cat "$work/frames" 2>/dev/null || echo 0)" -gt 10 ]] && break
    sleep 0.1
  done
  xwd -root -silent >"$work/shot.xwd"
  convert "xwd:$work/shot.xwd" "gameFullScreen$size.png"
  [[ "$(brightest "$work/shot.xwd" "${left}x${height}+0+0")" == 0 ]] || fail "$size: the left bar is not black"
  [[ "$(brightest "$work/shot.xwd" "$((screenWidth - left - width))x${height}+$((left + width))+0")" == 0 ]] ||
    fail "$size: the right bar is not black"
  [[ "$(brightest "$work/shot.xwd" "${width}x${height}+${left}+0")" -gt 0 ]] || fail "$size: no picture"
  kill "$pebo_pid" 2>/dev/null
  wait "$pebo_pid" 2>/dev/null
  pebo_pid=""
  rm -rf "$work"
}

# size, the picture's left edge and width there
for screen in "1280x720 160 960" "1920x1080 240 1440"; do
  read -r size left width <<<"$screen"
  start_screen "$size" || continue
  "$screenTest" --gtest_filter='*FullScreenFit*' || fail "$size: the fit test failed"
  game_screenshot "$size" "$left" "$width"
  stop_screen
done

[[ "$failures" == 0 ]] && echo "all full-screen sizes passed"
exit $((failures > 0))
