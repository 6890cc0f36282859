#!/usr/bin/env bash
# A game window destroyed by another program (xdotool windowclose), in full
# screen and in a window: the game ends on its own with status 0, without a
# stream of X errors, and closes its sound device (the wave driver's file
# then carries its final length).
# Usage: windowGoneGuiTest.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
need_display
printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$work/out.wav" >"$work/alsoft.conf"

# riff_complete FILE: the RIFF length field equals the file's length - 8.
riff_complete() {
  local size length
  size=$(stat -c %s "$1") || return 1
  length=$(od -An -t u4 -j 4 -N 4 "$1" | tr -d ' ')
  [[ "$length" == $((size - 8)) ]]
}

for mode in 0 2; do
  class="WINDOWGONE$mode"
  rm -f "$work/frames" "$work/out.wav"
  (cd "$dist" && BRINKO_FRAME_COUNTER="$work/frames" ALSOFT_CONF="$work/alsoft.conf" ALSOFT_DRIVERS=wave \
    exec ./pebo "$dist/*maps/peboMap1.peboMap*$class*$mode*") 2>"$work/stderr" &
  pebo_pid=$!
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --classname "^$class\$" 2>/dev/null | head -n 1)"
    [[ -n "$window" && "$(cat "$work/frames" 2>/dev/null || echo 0)" -gt 0 ]] && break
    window=""
    sleep 0.1
  done
  if [[ -z "$window" ]]; then
    fail "mode $mode: no running game window"
    kill -9 "$pebo_pid"; wait "$pebo_pid" 2>/dev/null; pebo_pid=""
    continue
  fi

  xdotool windowclose "$window"
  for _ in $(seq 100); do
    kill -0 "$pebo_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$pebo_pid" 2>/dev/null; then
    fail "mode $mode: the game still runs 5 s after its window was destroyed"
    kill -9 "$pebo_pid"; wait "$pebo_pid" 2>/dev/null; pebo_pid=""
    continue
  fi
  wait "$pebo_pid"
  status=$?
  pebo_pid=""
  [[ "$status" == 0 ]] || fail "mode $mode: exit status $status"
  errors=$(grep -c "X error" "$work/stderr")
  ((errors == 0)) || fail "mode $mode: $errors X errors: $(head -n 3 "$work/stderr")"
  riff_complete "$work/out.wav" || fail "mode $mode: the sound device was not closed"
done

echo "$((2 - failures > 0 ? 2 - failures : 0)) passed, $failures failed"
exit $((failures > 0))
