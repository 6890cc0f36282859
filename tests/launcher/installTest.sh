#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds
# there, then starts the installed "brinko" command with a relative level path
# from another folder and waits for its game window.
# Usage: installTest.sh CMAKE BUILD_DIR
set -u
cmake="$1"
build="$2"
prefix="$(mktemp -d)"
failures=0
launcher_pid=""

cleanup() {
  [[ -n "$launcher_pid" ]] && kill "$launcher_pid" 2>/dev/null
  for pid in $(pgrep -f "^$prefix/lib/brinko/pebo "); do kill "$pid"; done
  rm -rf "$prefix"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

program="$prefix/lib/brinko"
for file in launcher pebo maps/peboMap1.peboMap defaultGameHtml.htm bmps sounds; do
  [[ -e "$program/$file" ]] || fail "missing $program/$file"
done
[[ -x "$prefix/bin/brinko" ]] || fail "no executable bin/brinko"
desktop="$prefix/share/applications/com.zantor.brinko.desktop"
grep -qx 'Exec=brinko %f' "$desktop" || fail "desktop entry does not run brinko"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
[[ -f "$prefix/share/icons/hicolor/128x128/apps/$icon.png" ]] || fail "no icon $icon.png"
grep -q '<launchable type="desktop-id">com.zantor.brinko.desktop</launchable>' \
  "$prefix/share/metainfo/com.zantor.brinko.metainfo.xml" || fail "metainfo does not name the desktop entry"

# The installed command, run from a folder of the user's with a relative path.
work="$prefix/home"
mkdir -p "$work/levels"
cp "$program/maps/peboMap1.peboMap" "$work/levels/mine.peboMap"
cd "$work" || exit 1
QTWEBENGINE_DISABLE_SANDBOX=1 BRINKO_WEB_SITE=http://127.0.0.1:9 \
  "$prefix/bin/brinko" levels/mine.peboMap >/dev/null 2>&1 &
launcher_pid=$!
window=""
for _ in $(seq 150); do
  window="$(xdotool search --classname '^ZANTORPEBOWINCLASS0$' 2>/dev/null | head -n 1)"
  [[ -n "$window" ]] && break
  sleep 0.1
done
if [[ -z "$window" ]]; then
  fail "the installed launcher started no game"
else
  pid="$(pgrep -f "^$program/pebo " | head -n 1)"
  line="$(tr '\0' ' ' < "/proc/$pid/cmdline")"
  [[ "$line" == "$program/pebo $program/*levels/mine.peboMap*ZANTORPEBOWINCLASS0*0* " ]] \
    || fail "game started as: $line"
fi

[[ "$failures" == 0 ]] && echo "install: all checks passed"
exit $((failures > 0))
