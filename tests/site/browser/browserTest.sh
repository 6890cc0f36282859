#!/usr/bin/env bash
# The site in a real browser: installs puppeteer-core (npm ci, from the
# committed lock) into a folder of the build, then runs browserTest.mjs
# against a brinko-site of the build's program folder.
# Usage: browserTest.sh DIST_DIR WORK_DIR
# Ends with 77 (skipped) when node, npm or chromium is missing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dist="$1"
work="$2"
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "browserTest: $tool is missing; skipped"; exit 77; }
done
[[ -x /usr/bin/chromium ]] || { echo "browserTest: /usr/bin/chromium is missing; skipped"; exit 77; }

mkdir -p "$work"
cp "$here/package.json" "$here/package-lock.json" "$here/browserTest.mjs" "$work/"
# A second run installs nothing unless the lock changed.
if ! cmp -s "$here/package-lock.json" "$work/node_modules/.installedLock" 2>/dev/null; then
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$work/node_modules/.installedLock"
fi
exec node "$work/browserTest.mjs" "$dist" "$work" "$here/../../support/siteProgramFolder.sh"
