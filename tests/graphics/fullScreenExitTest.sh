#!/usr/bin/env bash
# Leaving full screen under a real window manager: on a private Xvfb with
# openbox, the game is started 20 times in full screen (32 and 16 bits in
# turn) and ended with Escape. Every run must end with status 0, without an
# X error, and through the orderly shutdown, which closes the sound device:
# OpenAL's wave output completes its file's RIFF header only then.
set -u
dist="${BRINKO_DIST:?}"
work="$(mktemp -d)"
failures=0
pids=()
pebo_pid=""

cleanup() {
  [[ -n "$pebo_pid" ]] && kill "$pebo_pid" 2>/dev/null
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

number=130
while [[ -e "/tmp/.X${number}-lock" || -e "/tmp/.X11-unix/X${number}" ]]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1280x720x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$number"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || { echo "FAIL: openbox did not start"; exit 1; }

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
  rm -f "$work/frames" "$work/out.wav"
  (cd "$dist" && BRINKO_FRAME_COUNTER="$work/frames" exec ./pebo "$dist/*maps/peboMap1.peboMap*BrinkoExit$run*$mode*") \
    2>"$work/stderr" &
  pebo_pid=$!
  for _ in $(seq 100); do
    [[ "$(cat "$work/frames" 2>/dev/null || echo 0)" -gt 5 ]] && break
    sleep 0.1
  done
  xdotool keydown Escape
  sleep 0.15
  xdotool keyup Escape
  status=""
  for _ in $(seq 50); do
    if ! kill -0 "$pebo_pid" 2>/dev/null; then
      wait "$pebo_pid"
      status=$?
      break
    fi
    sleep 0.1
  done
  if [[ -z "$status" ]]; then
    fail "run $run (mode $mode): the game did not end"
    kill "$pebo_pid" 2>/dev/null
  elif [[ "$status" != 0 ]]; then
    fail "run $run (mode $mode): exit status $status: $(head -c 300 "$work/stderr")"
  fi
  pebo_pid=""
  grep -q -i -E 'X Error|BadWindow' "$work/stderr" && fail "run $run (mode $mode): $(grep -i -m1 -E 'X Error|BadWindow' "$work/stderr")"
  wave_finished "$work/out.wav" || fail "run $run (mode $mode): the sound device was not closed"
done

[[ "$failures" == 0 ]] && echo "20 full-screen exits under openbox passed"
exit $((failures > 0))
