#!/usr/bin/env bash
# The Debian package, end to end on this machine: cpack makes it from the
# build; its dependencies name the Debian packages of the libraries the
# programs link; every command has a manual page; the desktop entries and the
# AppStream data pass their validators; `apt-get install ./brinko_*.deb` installs
# it, the commands of both menu entries open their windows (on a private
# Xvfb), and `apt-get remove` takes every file away again.
# It installs into the system, so it needs root and runs apart from ctest
# (scripts/test runs it last); a brinko package installed by someone else is
# left alone and the test refuses to run.
# Usage: packageTest.sh BUILD_DIR
build="$(cd "${1:?usage: packageTest.sh BUILD_DIR}" && pwd)"
export BRINKO_DIST="$build/dist"
source "$(dirname "${BASH_SOURCE[0]}")/../support/guiTest.sh"

[[ "$(id -u)" == 0 ]] || { echo "FAIL: the package test installs into the system and needs root"; exit 1; }
if dpkg-query -W -f='${Status}' brinko 2>/dev/null | grep -q 'ok installed'; then
  echo "FAIL: a brinko package is installed already; remove it first"
  exit 1
fi

# 1. The package.
cmake --build "$build" >/dev/null || { echo "FAIL: the build failed"; exit 1; }
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1) \
  || { cat "$work/cpack.log"; echo "FAIL: cpack -G DEB failed"; exit 1; }
deb="$(ls "$work"/brinko_*.deb 2>/dev/null | head -n 1)"
[[ -n "$deb" ]] || { echo "FAIL: cpack made no brinko_*.deb"; exit 1; }
echo "package: $(basename "$deb"), $(du -h "$deb" | cut -f1)"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libopenal1 libx11-6 libfontconfig1 libqt6widgets6 \
  libqt6webenginewidgets6 fonts-liberation2 fonts-wqy-zenhei xdg-utils; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package"
done

mkdir "$work/contents"
dpkg-deb -x "$deb" "$work/contents"
contents="$work/contents/usr"
for file in lib/brinko/pebo lib/brinko/launcher lib/brinko/editor lib/brinko/levelsearch lib/brinko/maps/peboMap8.peboMap \
  lib/brinko/bmps/begin.bmp lib/brinko/bmps/en/begin.bmp lib/brinko/sounds/bg.wav lib/brinko/defaultGameHtml.htm lib/brinko/brinko.png \
  share/icons/hicolor/128x128/apps/brinko.png bin/brinko-thumbnailer share/thumbnailers/brinko-thumbnailer.thumbnailer \
  share/mime/packages/com.zantor.brinko.level.xml share/metainfo/com.zantor.brinko.editor.metainfo.xml; do
  [[ -f "$contents/$file" ]] || fail "the package has no /usr/$file"
done
# Every command, and the game itself, has its manual page.
for command in pebo levelsearch $(ls "$contents/bin"); do
  compgen -G "$contents/share/man/man[1-9]/$command.[1-9].gz" >/dev/null || fail "no manual page for $command"
done
for entry in "$contents"/share/applications/*.desktop; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $(basename "$entry")"
done
appstreamcli validate --no-net "$contents"/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
# Both programs open level files, and the software centres offer them for it.
for entry in "$contents"/share/applications/*.desktop; do
  grep -qx 'MimeType=application/x-brinko-level;' "$entry" || fail "$(basename "$entry") does not open level files"
done
for data in "$contents"/share/metainfo/*.metainfo.xml; do
  grep -q '<mediatype>application/x-brinko-level</mediatype>' "$data" || fail "$(basename "$data") provides no level type"
done

# The site is a package of its own: the program, its command, manual page
# and hardened unit, beside the game's files it depends on; the game's
# package holds none of it.
site_deb="$(ls "$work"/brinko-site_*.deb 2>/dev/null | head -n 1)"
if [[ -z "$site_deb" ]]; then
  fail "cpack made no brinko-site_*.deb"
else
  site_depends="$(dpkg-deb -f "$site_deb" Depends)"
  echo "site depends: $site_depends"
  for package in brinko libsqlite3-0 libpq5 libssl3; do
    grep -qE "(^|, )$package( |,|$)" <<<"$site_depends" || fail "brinko-site does not depend on $package"
  done
  mkdir "$work/site"
  dpkg-deb -x "$site_deb" "$work/site"
  for file in lib/brinko/brinko-site bin/brinko-site lib/systemd/system/brinko-site.service \
    share/man/man8/brinko-site.8.gz; do
    [[ -f "$work/site/usr/$file" ]] || fail "brinko-site has no /usr/$file"
    [[ -e "$contents/$file" ]] && fail "the game's package holds /usr/$file"
  done
  for setting in DynamicUser=yes StateDirectory=brinko-site ProtectSystem=strict NoNewPrivileges=yes PrivateTmp=yes \
    "ExecStart=/usr/lib/brinko/brinko-site "; do
    grep -q "^$setting" "$work/site/usr/lib/systemd/system/brinko-site.service" || fail "the site's unit lacks $setting"
  done
fi

# 2. Installed as a user installs it.
apt_quiet() { DEBIAN_FRONTEND=noninteractive apt-get "$@" -y -q >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; return 1; }; }
installed_here=0
at_exit '((installed_here)) && apt_quiet remove brinko'
if ! apt_quiet install "$deb"; then
  fail "apt-get install $(basename "$deb")"
  finish "Debian package"
fi
installed_here=1
dpkg -L brinko | while read -r path; do [[ -f "$path" ]] && echo "$path"; done >"$work/files"
echo "installed: $(wc -l <"$work/files") files"

# 3. Level files on the desktop: the system knows their type (Debian's
# trigger ran update-mime-database), the launcher opens them, and the
# installed thumbnailer, as the thumbnailer file runs it, draws each shipped
# level at the sizes file managers ask and nothing for a hostile file.
level_type="$(xdg-mime query filetype /usr/lib/brinko/maps/peboMap1.peboMap)"
[[ "$level_type" == application/x-brinko-level ]] || fail "xdg-mime says a level is $level_type"
opener="$(xdg-mime query default application/x-brinko-level)"
[[ "$opener" == com.zantor.brinko.desktop ]] || fail "level files open with '$opener', not the launcher"
thumbnailer=/usr/share/thumbnailers/brinko-thumbnailer.thumbnailer
exec_line="$(sed -n 's/^Exec=//p' "$thumbnailer")"
command -v "$(sed -n 's/^TryExec=//p' "$thumbnailer")" >/dev/null || fail "the thumbnailer's TryExec is not on PATH"
# Run as a file manager runs it: %s the size, %i the input, %o the output.
thumbnail() {
  local word words=()
  for word in $exec_line; do
    case "$word" in %s) words+=("$1") ;; %i) words+=("$2") ;; %o) words+=("$3") ;; *) words+=("$word") ;; esac
  done
  "${words[@]}"
}
for level in /usr/lib/brinko/maps/*.peboMap; do
  for size in 128 256 512 1024; do
    out="$work/thumb-$(basename "$level" .peboMap)-$size.png"
    thumbnail "$size" "$level" "$out" || fail "the thumbnailer failed on $level at $size"
    [[ "$(identify -format '%w' "$out" 2>/dev/null)" == "$size" ]] || fail "the thumbnail of $level is not $size wide"
  done
done
mkfifo "$work/fifo.peboMap"
head -c 4096 /dev/urandom >"$work/garbage.peboMap"
truncate -s 100M "$work/big.peboMap"
for hostile in "$work/fifo.peboMap" "$work/garbage.peboMap" "$work/big.peboMap" "$work"; do
  if thumbnail 256 "$hostile" "$work/hostile.png" || [[ -e "$work/hostile.png" ]]; then
    fail "the thumbnailer wrote a picture of $hostile"
  fi
done

# 4. The menu entries' commands, as a desktop runs them, open their windows.
start_display 1024x768 || finish "Debian package"
mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
export QTWEBENGINE_DISABLE_SANDBOX=1 BRINKO_WEB_SITE=http://127.0.0.1:9
for entry in /usr/share/applications/com.zantor.brinko.desktop /usr/share/applications/com.zantor.brinko.editor.desktop; do
  [[ -f "$entry" ]] || { fail "no $entry"; continue; }
  command="$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[fFuU]//')"
  class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
  (cd "$HOME" && exec $command) >"$work/$class.log" 2>&1 &
  pid=$!
  at_exit "kill $pid 2>/dev/null"
  shown=""
  for _ in $(seq 300); do
    shown="$(xdotool search --onlyvisible --classname "^$class\$" 2>/dev/null | head -n 1)"
    [[ -n "$shown" ]] && break
    sleep 0.1
  done
  if [[ -z "$shown" ]]; then
    fail "'$command' from $(basename "$entry") showed no window of class $class: $(head -c 300 "$work/$class.log")"
  else
    # Shown is not yet painted: wait until the screen holds more than black.
    painted=0
    for _ in $(seq 30); do
      xwd -root -silent | convert xwd:- "$build/packageTest-$class.png" 2>/dev/null
      [[ "$(convert "$build/packageTest-$class.png" -format '%[fx:int(255*maxima)]' info:)" -gt 0 ]] && painted=1 && break
      sleep 0.5
    done
    ((painted)) || fail "the window of '$command' stayed black (build/packageTest-$class.png)"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done

# 5. Removed, nothing of it is left.
if apt_quiet remove brinko; then
  installed_here=0
  while read -r path; do
    [[ -e "$path" ]] && fail "left after apt-get remove: $path"
  done <"$work/files"
  [[ -e /usr/lib/brinko ]] && fail "left after apt-get remove: /usr/lib/brinko"
  dpkg-query -W -f='${Status}' brinko 2>/dev/null | grep -q 'ok installed' && fail "dpkg still lists brinko as installed"
else
  fail "apt-get remove brinko"
fi

finish "Debian package"
