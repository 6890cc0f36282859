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

# The level editor: its program, its command and its desktop entry.
[[ -x "$program/editor" ]] || fail "missing $program/editor"
[[ -x "$prefix/bin/brinko-editor" ]] || fail "no executable bin/brinko-editor"
grep -qx 'Exec=brinko-editor %f' "$prefix/share/applications/com.zantor.brinko.editor.desktop" \
  || fail "no desktop entry that runs brinko-editor"

# levelsearch, beside the other programs, proves an installed level.
[[ "$("$program/levelsearch" "$program/maps/peboMap1.peboMap")" == "finished in "* ]] \
  || fail "the installed levelsearch does not finish maps/peboMap1.peboMap"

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

# The installed editor command opens the same relative path.
XDG_CONFIG_HOME="$prefix/config" XDG_DATA_HOME="$prefix/data" "$prefix/bin/brinko-editor" levels/mine.peboMap \
  >/dev/null 2>&1 &
editor_pid=$!
editor_window=""
for _ in $(seq 150); do
  editor_window="$(xdotool search --name '^mine\.peboMap - Brinko' 2>/dev/null | head -n 1)"
  [[ -n "$editor_window" ]] && break
  sleep 0.1
done
[[ -n "$editor_window" ]] || fail "the installed editor did not open levels/mine.peboMap"
kill "$editor_pid" 2>/dev/null

[[ "$failures" == 0 ]] && echo "install: all checks passed"
exit $((failures > 0))
