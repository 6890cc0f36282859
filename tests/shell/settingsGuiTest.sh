#!/usr/bin/env bash
# The player's settings in the real game under X: with jump bound to W, W
# makes the player jump and Up does nothing; at the assist's 50 % speed the
# frames last 60 ms (the period over 5 s is written to the log; a frame never
# ends before its wait, so only a period well under 60 ms fails).
# Usage: settingsGuiTest.sh  (BRINKO_DIST set by ctest)
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
need_display
export ALSOFT_DRIVERS=null
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/Brinko"
settings="$XDG_CONFIG_HOME/Brinko/settings.txt"

# The player at the level's start, standing alone left of everything else.
player_area() { xwd -root -silent | convert xwd:- -crop 120x200+$((left + 40))+$((top + 230)) rgb:- | md5sum; }
# hold KEY: the player's area 8 frames on (a jump is then 100 pixels up),
# then 40 frames to land
hold() { xdotool keydown "$1"; wait_frames 8; player_area; xdotool keyup "$1"; wait_frames 40; }

printf 'BrinkoSettings 1\nkeys jump W\n' >"$settings"
start_game maps/peboMap1.peboMap SETTINGSTEST
wait_frames 30
standing="$(player_area)"
[[ "$(hold Up)" == "$standing" ]] || fail "Up, no longer jump's key, moved the player"
[[ "$(hold w)" != "$standing" ]] || fail "W, jump's key now, did not make the player jump"
grep -q "settings" "$work/stderr" && fail "a good settings file was reported: $(cat "$work/stderr")"
press_escape
expect_exit "Escape with keys of the player's own"

# A damaged file: the defaults (Up jumps again) and a line on stderr.
printf 'BrinkoSettings 1\nkeys jump LEFT\n' >"$settings"
start_game maps/peboMap1.peboMap SETTINGSTEST2
wait_frames 30
standing="$(player_area)"
[[ "$(hold Up)" != "$standing" ]] || fail "with a damaged settings file Up did not jump"
grep -q "settings file .* is damaged" "$work/stderr" || fail "the damaged settings file was not reported"
press_escape
expect_exit "Escape with a damaged settings file"

# Assist at 50 %: 60 ms frames.
printf 'BrinkoSettings 1\nassistSpeed 50\n' >"$settings"
start_game maps/peboMap1.peboMap SETTINGSTEST3
first="$(frames)"
start_ms="$(date +%s%3N)"
sleep 5
last="$(frames)"
end_ms="$(date +%s%3N)"
period=$(((end_ms - start_ms) / (last - first)))
echo "assist 50 %: $((last - first)) frames in $((end_ms - start_ms)) ms, a frame every $period ms"
((period >= 50)) || fail "frames of $period ms at 50 % speed"
press_escape
expect_exit "Escape at 50 % speed"

finish settingsGuiTest
