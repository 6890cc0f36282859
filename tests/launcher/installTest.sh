#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds
# there, then starts the installed "brinko" command with a relative level path
# from another folder and waits for its game window.
# Usage: installTest.sh CMAKE BUILD_DIR
cmake="$1"
build="$2"
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"
need_display
prefix="$work/prefix"
# The games the installed launcher started, known by their program's path.
at_exit 'for pid in $(pgrep -f "^$prefix/lib/brinko/pebo "); do kill "$pid"; done'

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
home="$prefix/home"
mkdir -p "$home/levels"
cp "$program/maps/peboMap1.peboMap" "$home/levels/mine.peboMap"
cd "$home" || exit 1
XDG_CONFIG_HOME="$prefix/config" QTWEBENGINE_DISABLE_SANDBOX=1 BRINKO_WEB_SITE=http://127.0.0.1:9 \
  "$prefix/bin/brinko" levels/mine.peboMap >/dev/null 2>&1 &
at_exit "kill $! 2>/dev/null"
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
at_exit "kill $! 2>/dev/null"
editor_window=""
for _ in $(seq 150); do
  editor_window="$(xdotool search --name '^mine\.peboMap - Brinko' 2>/dev/null | head -n 1)"
  [[ -n "$editor_window" ]] && break
  sleep 0.1
done
[[ -n "$editor_window" ]] || fail "the installed editor did not open levels/mine.peboMap"

finish install
