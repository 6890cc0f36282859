#!/usr/bin/env bash
# Full screen on 16:9 screens: for each screen size a private Xvfb of that
# size runs the display's fit test (aspect, centring, art pixels of even
# size, at 32 and 16 bits) and the real game in full screen, whose
# screenshot must show black bars beside a centred picture.
# Usage: fullScreenSizes.sh SCREEN_TEST_PROGRAM
screenTest="$1"
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"

# The largest channel value in a part of an xwd screenshot (0 = all black).
brightest() { convert "xwd:$1" -crop "$2" +repage -format '%[fx:int(255*maxima)]' info:; }

# game_screenshot SIZE PICTURE_LEFT PICTURE_WIDTH: the game in full screen at
# 32 bits; the bars left and right of the picture are black, the picture is not.
game_screenshot() {
  local size="$1" picture_left="$2" picture_width="$3"
  local height="${size#*x}" screenWidth="${size%x*}"
  start_game maps/peboMap1.peboMap BrinkoFullScreen 0 || return
  wait_frames 8
  xwd -root -silent >"$work/shot.xwd"
  convert "xwd:$work/shot.xwd" "gameFullScreen$size.png"
  [[ "$(brightest "$work/shot.xwd" "${picture_left}x${height}+0+0")" == 0 ]] || fail "$size: the left bar is not black"
  [[ "$(brightest "$work/shot.xwd" "$((screenWidth - picture_left - picture_width))x${height}+$((picture_left + picture_width))+0")" == 0 ]] ||
    fail "$size: the right bar is not black"
  [[ "$(brightest "$work/shot.xwd" "${picture_width}x${height}+${picture_left}+0")" -gt 0 ]] || fail "$size: no picture"
  stop_game
}

# size, the picture's left edge and width there
for screen in "1280x720 160 960" "1920x1080 240 1440"; do
  read -r size picture_left picture_width <<<"$screen"
  start_display "$size" || continue
  "$screenTest" --gtest_filter='*FullScreenFit*' || fail "$size: the fit test failed"
  game_screenshot "$size" "$picture_left" "$picture_width"
  stop_display
done

finish "full-screen sizes"
