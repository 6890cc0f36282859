#!/usr/bin/env bash
# The game on a real display shows the pictures of the user's language: the
# begin screen and the side panel's labels on screen match the English files
# of bmps/en/ under an English locale, and the Chinese ones under a Chinese
# or unset locale.
# Usage: languageGuiTest.sh  (BRINKO_DIST names the program folder)
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
need_display
export ALSOFT_DRIVERS=null BRINKO_WEB_SITE="http://pages.test"
# The get-levels button opens a page: a recorder stands in for xdg-open.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
unset LC_ALL LC_MESSAGES
count=0

# differing WINDOW_CROP FILE FILE_CROP: how many pixels of the window's
# region differ from the file's region (both WIDTHxHEIGHT+X+Y).
differing() {
  import -window "$window" -crop "$1" +repage "$work/shown.png" &&
    convert "$2" -crop "$3" +repage "$work/expected.png" &&
    compare -metric AE "$work/shown.png" "$work/expected.png" null: 2>&1 >/dev/null
}

# expect_picture WHAT WINDOW_CROP FILE_CROP SET OTHER: the region shows
# the picture of SET (a file in the program folder) and not that of OTHER.
expect_picture() {
  local shown other
  shown="$(differing "$2" "$dist/$4" "$3")"
  other="$(differing "$2" "$dist/$5" "$3")"
  [[ "$shown" =~ ^[0-9]+$ && "$other" =~ ^[0-9]+$ ]] || { fail "$1: cannot compare ($shown, $other)"; return; }
  # A few pixels may differ where the game draws over the picture.
  ((shown <= 16)) || fail "$1: $shown pixels differ from $4"
  ((other > 100)) || fail "$1: only $other pixels differ from $5"
}

for case in "en_US.UTF-8 en" "zh_CN.UTF-8 zh" "unset zh"; do
  read -r lang set <<<"$case"
  if [[ "$lang" == unset ]]; then unset LANG; else export LANG="$lang"; fi
  shown=bmps
  other=bmps/en
  [[ "$set" == en ]] && { shown=bmps/en; other=bmps; }
  count=$((count + 1))

  # The side panel's labels, left of the numbers, while playing.
  if start_game "$dist/maps/peboMap1.peboMap" "BRINKOLANGUAGE$count" 2; then
    wait_frames 5
    expect_picture "$lang: side panel" 40x110+576+170 40x110+0+170 "$shown/controllorYR.bmp" "$other/controllorYR.bmp"
    stop_game
  fi
  # The begin screen, through the get-levels panel of a missing level.
  if start_game "$work/none.peboMap" "BRINKOLANGUAGEB$count" 2; then
    # Held across frames, as a person clicks.
    xdotool mousemove --window "$window" 300 280
    wait_frames 2
    xdotool mousedown 1
    sleep 0.15
    xdotool mouseup 1
    wait_frames 5
    expect_picture "$lang: begin screen" 640x480+0+0 640x480+0+0 "$shown/begin.bmp" "$other/begin.bmp"
    stop_game
  fi
done
finish languageGuiTest
