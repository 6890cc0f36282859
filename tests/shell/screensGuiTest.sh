#!/usr/bin/env bash
# The screens of the real game under X: the get-levels and get-new-version
# panels, the begin screen's buttons, the control panel's exit buttons and
# Escape on each screen. Web pages open through the first xdg-open on PATH,
# here a recorder that writes down each address.
# Usage: screensGuiTest.sh  (BRINKO_DIST names the program folder)
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
site="http://pages.test"
scene_list="$site/scene/sceneC.asp?method=listByType&type=4&page=1"
make_scene="$site/club/makeScene.asp?type=1"
download="$site/club/gameDownload.htm"
count=0
need_display
at_exit 'kill "${other_pid:-}" 2>/dev/null'

mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<RECORDER
#!/bin/sh
printf '%s\n' "\$*" >> "$work/opened"
RECORDER
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
export BRINKO_WEB_SITE="$site"
export ALSOFT_DRIVERS=null

# start_game_on LEVEL [MODE]: a game of its own window class on LEVEL,
# windowed unless MODE says otherwise; the pages it opened so far are forgotten.
start_game_on() {
  count=$((count + 1))
  rm -f "$work/opened"
  start_game "$1" "BRINKOSCREENS$count" "${2:-2}"
}

# wait_until_frame N: until frame N has run (at most 20 s).
wait_until_frame() {
  for _ in $(seq 400); do
    (($(frames) >= $1)) && return 0
    sleep 0.05
  done
  fail "frames stopped at $(frames), before $1"
  return 1
}

# click X Y: a left click on the picture at (X, Y), held across frames.
click() {
  xdotool mousemove --window "$window" "$1" "$2"
  wait_frames 2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.15
}

# expect_opened WHAT ADDRESS...: exactly these addresses were opened so far.
expect_opened() {
  local what="$1"
  shift
  local expected=""
  [[ $# -gt 0 ]] && expected="$(printf '%s\n' "$@")"
  for _ in $(seq 20); do
    [[ "$(cat "$work/opened" 2>/dev/null)" == "$expected" ]] && return 0
    sleep 0.1
  done
  fail "$what: opened '$(cat "$work/opened" 2>/dev/null)', expected '$expected'"
}

# to_begin_screen: from the get-levels panel of a missing level to the begin screen.
to_begin_screen() {
  click 300 280
  wait_frames 2
  expect_opened "get-levels button" "$scene_list"
  expect_running "get-levels button"
  rm -f "$work/opened"
}

missing="$work/level.peboMap"
good="$dist/maps/peboMap1.peboMap"

# 1. Playing: clicks on the field do nothing; each exit button ends the game.
for exit_button in "600 140" "600 365"; do
  if start_game_on "$good"; then
    click 300 300
    click 620 20
    wait_frames 2
    expect_running "clicks on the field and panel"
    click $exit_button
    expect_exit "exit button at $exit_button"
    expect_opened "exit button" 
  fi
done

# 2. A missing level: the panel's button opens the scene list and shows the
#    begin screen; clicks beside the buttons do nothing; quit ends the game.
if start_game_on "$missing"; then
  click 282 280
  wait_frames 2
  expect_running "beside the get-levels button"
  expect_opened "beside the get-levels button"
  to_begin_screen
  click 249 130
  click 100 300
  wait_frames 2
  expect_running "beside the begin screen's buttons"
  expect_opened "beside the begin screen's buttons"
  click 300 410
  expect_exit "quit button"
  expect_opened "quit button"
fi

# 3. The begin screen's web buttons open their page and end the game.
for case in "300 190|$scene_list" "300 250|$make_scene" "300 350|$scene_list"; do
  point="${case%%|*}"
  address="${case#*|}"
  if start_game_on "$missing"; then
    to_begin_screen
    click $point
    expect_exit "web button at $point"
    expect_opened "web button at $point" "$address"
  fi
done

# 4. Start on the begin screen plays the level again: once the file exists,
#    start loads it and the control panel's exit button works.
if start_game_on "$missing"; then
  to_begin_screen
  cp "$good" "$missing"
  click 300 130
  wait_frames 3
  expect_running "start button"
  click 600 140
  expect_exit "exit button after start"
  rm -f "$missing"
fi

# 5. A level in an unknown format: the panel's button opens the download page
#    and ends the game.
printf 'Xnot a level' >"$work/unknown.peboMap"
if start_game_on "$work/unknown.peboMap"; then
  click 300 300
  wait_frames 2
  expect_running "beside the new-version button"
  click 300 280
  expect_exit "new-version button"
  expect_opened "new-version button" "$download"
fi

# 6. Full screen on the 1024 x 768 screen: the picture is scaled by 1.6, and
#    the pointer's place in it follows. The get-levels button's picture point
#    (300, 280) lies at (480, 448) on the screen.
if start_game_on "$missing" 0; then
  click 470 420   # picture (293, 262): above the button
  wait_frames 2
  expect_opened "full screen, above the get-levels button"
  click 480 448
  wait_frames 2
  expect_opened "full screen get-levels button" "$scene_list"
  expect_running "full screen get-levels button"
  press_escape
  expect_exit "Escape in full screen"
fi

# 7. A level without ground: the player falls out five times and the game is
#    over in frame 226; the end screen is held until frame 321, then the begin
#    screen follows, whose quit button works.
printf '%s' "$(head -c $((15 * 181)) /dev/zero | tr '\0' '0')No ground#0*" >"$work/noGround.peboMap"
if start_game_on "$work/noGround.peboMap"; then
  wait_until_frame 340
  click 300 410
  expect_exit "quit after the game over"
fi

# 8. Keys typed into another application still move the player: on a level
#    with nothing else that moves, the playing field changes only then.
field() { xwd -root -silent | convert xwd:- -crop 576x480+192+144 rgb:- | md5sum; }
{
  for row in $(seq 13); do printf '%0180d\n' 0; done
  for row in 14 15; do printf '%s\n' "$(printf '%0180d' 0 | tr 0 3)"; done
  printf 'Still#0*'
} >"$work/still.peboMap"
if start_game_on "$work/still.peboMap"; then
  xmessage -name otherApp -geometry +0+0 "another application" 2>/dev/null &
  other_pid=$!
  sleep 0.5
  other="$(xdotool search --classname '^otherApp$' | head -n 1)"
  [[ -n "$other" ]] && xdotool windowfocus "$other"
  wait_frames 30
  before="$(field)"
  wait_frames 10
  [[ "$(field)" == "$before" ]] || fail "the still level's field changed by itself"
  xdotool keydown Right
  wait_frames 20
  xdotool keyup Right
  [[ "$(field)" != "$before" ]] || fail "Right typed into another window did not move the player"
  kill "$other_pid" 2>/dev/null
  press_escape
  expect_exit "Escape after keys typed elsewhere"
fi

# 8b. The control keys are read by their place on the keyboard, whatever the
#     layout: under Dvorak the key that types "t" sits where K is and runs
#     right, while the key that types "k" (where V is) does nothing.
if setxkbmap -layout us -variant dvorak 2>/dev/null; then
  at_exit 'setxkbmap -layout us 2>/dev/null'
  if start_game_on "$work/still.peboMap"; then
    wait_frames 30
    before="$(field)"
    xdotool keydown k
    wait_frames 20
    xdotool keyup k
    [[ "$(field)" == "$before" ]] || fail "Dvorak's k (where V is) moved the player"
    xdotool keydown t
    wait_frames 20
    xdotool keyup t
    [[ "$(field)" != "$before" ]] || fail "Dvorak's t (where K is) did not run right"
    press_escape
    expect_exit "Escape under the Dvorak layout"
  fi
  setxkbmap -layout us
else
  fail "setxkbmap could not switch the layout"
fi

# 9. Escape ends the game on every screen.
if start_game_on "$work/noGround.peboMap"; then
  wait_until_frame 260
  press_escape
  expect_exit "Escape on the end screen"
fi
if start_game_on "$good"; then
  press_escape
  expect_exit "Escape while playing"
fi
if start_game_on "$missing"; then
  press_escape
  expect_exit "Escape on the get-levels panel"
fi
if start_game_on "$work/unknown.peboMap"; then
  press_escape
  expect_exit "Escape on the get-new-version panel"
fi
if start_game_on "$missing"; then
  to_begin_screen
  press_escape
  expect_exit "Escape on the begin screen"
  expect_opened "Escape on the begin screen"
fi

finish "game screens"
