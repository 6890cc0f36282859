#!/usr/bin/env bash
# A folder for a brinko-site run as the user nobody: as root the tests and
# the bench run the site as nobody (it refuses root), who cannot enter the
# folder the build lives in when that is a private home or a scratch clone
# made by mkdtemp. Makes a new folder, root's and 0755, holding
#   program/   the site's program and the files it reads beside it, hard
#              links where the file system allows, copies otherwise;
# and room for the data folders the caller hands the site. Prints its path;
# the caller removes it.
# Usage: siteProgramFolder.sh DIST_DIR
set -euo pipefail
dist="$1"
umask 022

# What brinko-site reads from its program folder (site/siteMain.cpp): the
# bitmaps it draws level pictures with (levelPictureFiles), the files its
# pages link (SITE_STATIC_FILES: the tiles, the music page's tune, the
# icon), and the game's levels it publishes on a first start. All of bmps/,
# since the pictures it draws follow the game's tables.
cd "$dist"
files=(brinko-site brinko.png sounds/bg.wav bmps/*.bmp maps/*.peboMap)

# Under a folder the user nobody can enter, whatever TMPDIR names.
parent="${TMPDIR:-/tmp}"
setpriv --reuid=nobody --regid=nogroup --clear-groups -- test -x "$parent" 2>/dev/null || parent=/tmp
folder="$(mktemp -d "$parent/brinkoSite.XXXXXX")"
made=0
trap '((made)) || rm -rf "$folder"' EXIT
chmod 755 "$folder"

# A hard link shares the file's mode: only for files others may already
# read (and run, the program). A few processes, not some for each file.
shared=()
copied=()
while read -r mode file; do
  needed=4
  [[ "$file" == brinko-site ]] && needed=5
  if (((8#$mode & needed) == needed)); then shared+=("$file"); else copied+=("$file"); fi
done < <(stat -c '%a %n' "${files[@]}")
((${#shared[@]} + ${#copied[@]} == ${#files[@]})) || { echo "siteProgramFolder: $dist lacks files" >&2; exit 1; }
program="$folder/program"
mkdir "$program"
if ((${#shared[@]})) && ! cp --parents --link "${shared[@]}" "$program/" 2>/dev/null; then
  # Another file system: copies of all (a copy over a half-made link would write through it).
  rm -rf "$program"
  mkdir "$program"
  copied+=("${shared[@]}")
fi
if ((${#copied[@]})); then
  cp --parents "${copied[@]}" "$program/"
  (cd "$program" && chmod o+r "${copied[@]}")
  if [[ ! "$program/brinko-site" -ef brinko-site ]]; then
    chmod o+x "$program/brinko-site"
  fi
fi
made=1
echo "$folder"
