#!/usr/bin/env bash
# Leaving full screen under a real window manager: on a private Xvfb with
# openbox, the game is started 20 times in full screen (32 and 16 bits in
# turn) and ended with Escape. Every run must end with status 0, without an
# X error, and through the orderly shutdown, which closes the sound device:
# OpenAL's wave output completes its file's RIFF header only then.
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
start_display 1280x720 130 || exit 1
start_window_manager || exit 1

printf '[general]\ndrivers=wave\n[wave]\nfile=%s/out.wav\n' "$work" >"$work/alsoft.conf"
export ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave

# The RIFF size field of a finished wave file is its length less 8.
wave_finished() {
  local size riff
  size="$(stat -c %s "$1" 2>/dev/null || echo 0)"
  riff="$(od -An -tu4 -j4 -N4 "$1" 2>/dev/null | tr -d ' ')"
  [[ "$size" -gt 44 && "$riff" == "$((size - 8))" ]]
}

for run in $(seq 20); do
  mode=$(((run - 1) % 2))
  rm -f "$work/stderr" "$work/out.wav"
  start_game maps/peboMap1.peboMap "BrinkoExit$run" "$mode" || continue
  press_escape
  expect_exit "run $run (mode $mode)"
  grep -q -i -E 'X Error|BadWindow' "$work/stderr" && fail "run $run (mode $mode): $(grep -i -m1 -E 'X Error|BadWindow' "$work/stderr")"
  wave_finished "$work/out.wav" || fail "run $run (mode $mode): the sound device was not closed"
done

finish "20 full-screen exits under openbox"
