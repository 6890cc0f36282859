#!/usr/bin/env bash
# The ghost in the real game under X: with the setting on and a best run of
# the level kept, the run's hero is drawn faint beside the player (its
# half-blended colours are in the field and nowhere in the same game without
# the ghost); a damaged best run means no ghost, a line on standard error
# and the game as without the setting. BRINKO_SCREENSHOTS, when it names a
# folder, receives the paused field with the ghost.
# Usage: ghostGuiTest.sh  (BRINKO_DIST and BRINKO_SOURCE set by ctest)
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
need_display
export ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME/Brinko/runs" "$XDG_CONFIG_HOME/Brinko"
level="$dist/maps/peboMap1.peboMap"
replay="${BRINKO_SOURCE:?}/tests/actors/replays/peboMap1.txt"
# The level's hash as the game takes it: 64-bit FNV-1a of its bytes.
hash="$(python3 -c '
import sys
h = 0xcbf29ce484222325
for b in open(sys.argv[1], "rb").read():
    h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
print("%016x" % h)' "$level")"
best="$XDG_DATA_HOME/Brinko/runs/best-$hash.peboRun"
{ printf '# BrinkoRun 1\n# level %s\n' "$hash"; grep -v '^#' "$replay"; } >"$best"

field() { xwd -root -silent | convert xwd:- -crop 576x480+"$left"+"$top" +repage "$1"; }
colours() { convert "$1" -unique-colors txt:- | awk 'NR > 1 {print $3}' | sort -u; }

# paused_field SETTING FILE: a game with `ghost SETTING`, standing still,
# paused after 25 frames; its field into FILE.
paused_field() {
  printf 'BrinkoSettings 1\nghost %s\n' "$1" >"$XDG_CONFIG_HOME/Brinko/settings.txt"
  : >"$work/stderr"
  start_game maps/peboMap1.peboMap GHOSTTEST
  wait_frames 22
  xdotool keydown p; sleep 0.15; xdotool keyup p
  wait_frames 3
  field "$2"
  press_escape
  expect_exit "Escape while paused"
}

paused_field 0 "$work/alone.png"
paused_field 1 "$work/ghost.png"
[[ -n "${BRINKO_SCREENSHOTS:-}" ]] && cp "$work/ghost.png" "$BRINKO_SCREENSHOTS/ghost.png"
[[ -s "$work/stderr" ]] && fail "the ghost's game said: $(cat "$work/stderr")"
new_colours="$(comm -13 <(colours "$work/alone.png") <(colours "$work/ghost.png") | wc -l)"
((new_colours >= 10)) || fail "no faint hero in the field: $new_colours colours not in the game without the ghost"

# A damaged best run: no ghost, a line, the field as without the setting.
printf 'R 5\nnot a run\n' >"$best"
paused_field 1 "$work/damaged.png"
grep -q "cannot be raced" "$work/stderr" || fail "a damaged best run: no line on standard error"
new_colours="$(comm -13 <(colours "$work/alone.png") <(colours "$work/damaged.png")| wc -l)"
((new_colours == 0)) || fail "a damaged best run: $new_colours colours the game without the ghost has not"

finish ghostGuiTest
