#!/usr/bin/env bash
# The game window made larger: resized to 1280 x 960 it shows the picture
# twice as large, sharp (exactly the one-to-one picture with every pixel
# doubled), and the pointer maps back through the scale, so the begin
# screen's buttons still work. The size is kept in the settings file and the
# next windowed game opens at it; a damaged size opens at 640 x 480 with a
# line on standard error. BRINKO_SCREENSHOTS, when it names a folder,
# receives the 2x picture. Runs on a private display large enough for it.
# Usage: windowSizeGuiTest.sh  (BRINKO_DIST and BRINKO_SOURCE set by ctest)
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
start_display 1600x1200
export ALSOFT_DRIVERS=null
export XDG_CONFIG_HOME="$work/config"
settings="$XDG_CONFIG_HOME/Brinko/settings.txt"
site="http://pages.test"
export BRINKO_WEB_SITE="$site"
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<RECORDER
#!/bin/sh
printf '%s\n' "\$*" >> "$work/opened"
RECORDER
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
missing="$work/level.peboMap"

# shot W H FILE: the window's client area.
shot() { xwd -root -silent | convert xwd:- -crop "$1x$2+$left+$top" +repage "$3"; }
size_of() { xwininfo -id "$window" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}'; }
# click X Y: a left click at (X, Y) in the window, held across frames.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  wait_frames 2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.15
}

# The get-levels panel of a missing level stands still: one to one, then doubled.
start_game "$missing" SIZETEST
wait_frames 5
shot 640 480 "$work/one.png"
xdotool windowmove "$window" 0 0 windowsize "$window" 1280 960
for _ in $(seq 50); do [[ "$(size_of)" == 1280x960 ]] && break; sleep 0.1; done
[[ "$(size_of)" == 1280x960 ]] || fail "the window did not take 1280 x 960: $(size_of)"
wait_frames 5
read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}')
shot 1280 960 "$work/two.png"
[[ -n "${BRINKO_SCREENSHOTS:-}" ]] && cp "$work/two.png" "$BRINKO_SCREENSHOTS/window2x.png"
convert "$work/one.png" -scale 200% "$work/oneDoubled.png"
differing="$(compare -metric AE "$work/oneDoubled.png" "$work/two.png" null: 2>&1)"
[[ "$differing" == 0 ]] || fail "the 1280 x 960 window is not the picture doubled: $differing pixels differ"

# The panel's button at picture (300, 280) lies at (600, 560); its begin
# screen's quit button at picture (300, 410) at (600, 820). Beside them
# (picture (249, 130)) nothing happens.
click 600 560
wait_frames 3
grep -q "scene" "$work/opened" 2>/dev/null || fail "the get-levels button at 2x opened nothing"
expect_running "the get-levels button at 2x"
click 498 260
wait_frames 3
expect_running "beside the begin screen's buttons at 2x"
click 600 820
expect_exit "the quit button at 2x"

# The size is kept, and the next windowed game opens at it.
grep -qx "windowSize 1280 960" "$settings" || fail "the size was not kept: $(cat "$settings" 2>/dev/null)"
start_game "$missing" SIZETEST2
[[ "$(size_of)" == 1280x960 ]] || fail "the next game opened at $(size_of)"
press_escape
expect_exit "Escape at 1280 x 960"

# Damaged or absurd sizes: 640 x 480 and a line; the keys in the file stay.
for line in "windowSize 99999 1" "windowSize big 960" "windowSize 3000 2000"; do
  printf 'BrinkoSettings 1\nkeys jump UP W\n%s\n' "$line" >"$settings"
  : >"$work/stderr"
  start_game "$missing" SIZETEST3
  [[ "$(size_of)" == 640x480 ]] || fail "$line: the game opened at $(size_of)"
  grep -q "window opens at 640 x 480" "$work/stderr" || fail "$line: no line on standard error"
  press_escape
  expect_exit "Escape after $line"
  grep -q "keys jump UP W" "$settings" || fail "$line: the player's keys were lost"
done

finish windowSizeGuiTest
