#!/usr/bin/env bash
# brinko-site under load, beside nginx serving the same bytes as static
# files in the same run (./scripts/bench calls it; it runs alone too):
#   - wrk at 64 connections for WRK_SECONDS on the home page, the scene
#     list, a level page and a level file: requests per second and p99,
#     for both servers;
#   - the same four on brinko-site while 20 uploads are being proven;
#   - resident memory of brinko-site with 10,000 levels in its database,
#     after a round of pages.
# Prints rows beside the goals: at least half of nginx's requests per
# second and p99 at most 10 ms; p99 at most 50 ms while proving; at most
# 64 MB resident. Servers bind to 127.0.0.1 only; as root brinko-site runs
# as nobody (it refuses root) and nginx's workers too.
# Usage: bench/siteBench.sh DIST_DIR    (BRINKO_BENCH_WRK_SECONDS, default 10)
set -euo pipefail
dist="$(cd "$1" && pwd)"
seconds="${BRINKO_BENCH_WRK_SECONDS:-10}"
# Uploads each of the 20 feeders may send in one busy run: about ten times
# what the provers get through in that time.
uploads_each=$((seconds > 10 ? seconds : 10))
for tool in wrk nginx curl sqlite3; do
  command -v "$tool" >/dev/null || { echo "site bench: $tool is missing (scripts/packages.txt)"; exit 1; }
done

# As root the site runs as nobody, who may be unable to enter the build's
# folder: then it runs from a folder of the bench's own that nobody can read.
site="$dist/brinko-site"
if [[ "$(id -u)" == 0 ]]; then
  work="$("$(dirname "${BASH_SOURCE[0]}")/../tests/support/siteProgramFolder.sh" "$dist")"
  site="$work/program/brinko-site"
else
  work="$(mktemp -d /tmp/brinkoSiteBench.XXXXXX)"
fi
chmod 755 "$work"
site_pid=""
nginx_pid=""
upload_pids=()
stop_site() {
  if [[ -n "$site_pid" ]]; then
    kill "$site_pid" 2>/dev/null || true
    wait "$site_pid" 2>/dev/null || true
    site_pid=""
  fi
}
finish() {
  for pid in "${upload_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_site
  [[ -n "$nginx_pid" ]] && kill "$nginx_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

as_user=()
if [[ "$(id -u)" == 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
mkdir -p "$work/data"
[[ "$(id -u)" == 0 ]] && chown nobody:nogroup "$work/data"

# start_site: brinko-site on a free port of 127.0.0.1 with room for the
# bench's uploads; sets site_pid and base.
start_site() {
  "${as_user[@]}" "$site" --listen 127.0.0.1:0 --data "$work/data" --proof-queue 64 \
    --uploads-per-hour 100000 >"$work/site.out" 2>"$work/site.err" &
  site_pid=$!
  base=""
  for _ in $(seq 1200); do
    base="$(sed -n 's|^brinko-site: serving \(http://127\.0\.0\.1:[0-9]*\)/$|\1|p' "$work/site.out")"
    [[ -n "$base" ]] && return 0
    kill -0 "$site_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "site bench: brinko-site did not start:"; cat "$work/site.err"; exit 1
}

# measure URL: "requests_per_second p99_ms" from one wrk run.
measure() {
  wrk -t2 -c64 -d"${seconds}s" --latency "$1" 2>/dev/null | awk '
    /Requests\/sec:/ { rps = $2 }
    $1 == "99%" { v = $2; unit = v; gsub(/[0-9.]/, "", unit); sub(/[a-z]+$/, "", v)
                  p99 = unit == "us" ? v / 1000 : unit == "s" ? v * 1000 : v }
    END { printf "%s %s\n", rps == "" ? "nan" : rps, p99 == "" ? "nan" : p99 }'
}

row() {
  awk -v name="$1" -v value="$2" -v unit="$3" -v target="$4" -v bound="$5" 'BEGIN {
    ratio = bound > 0 ? sprintf("%.2f", value / bound) : "-"
    printf "%-44s %10.2f %-3s %-18s %s\n", name, value, unit, target, ratio
  }'
}

# make_uploads TAG: the files keep_proving sends, made before the timed run
# so that making them costs the site nothing meanwhile: shipped levels with
# new captions, each one a proof.
make_uploads() {
  # The caption sits between the 15 rows of 181 tiles and the first "#".
  python3 - "$work" "$1" "$uploads_each" "$dist"/maps/*.peboMap <<'PY'
import sys
work, tag, each, levels = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
grid = 15 * 181
for feeder in range(20):
    for i in range(each):
        b = open(levels[(feeder + i) % len(levels)], "rb").read()
        caption = f"bench {tag} {feeder} {i}".encode()
        open(f"{work}/upload-{tag}-{feeder}-{i}.peboMap", "wb").write(b[:grid] + caption + b[b.index(b"#", grid):])
PY
}

# keep_proving TAG: keeps 20 uploads in flight until $work/stop-TAG exists,
# at most $uploads_each each; the feeders' pids go to upload_pids, the count of
# answers to $work/proven-TAG.
keep_proving() {
  upload_pids=()
  for ((feeder = 0; feeder < 20; ++feeder)); do
    (
      for ((i = 0; i < uploads_each; ++i)); do
        [[ -e "$work/stop-$1" ]] && break
        curl -s -o /dev/null -w '%{http_code}\n' --max-time 120 --data-binary @"$work/upload-$1-$feeder-$i.peboMap" \
          "$base/api/levels?author=bench" >>"$work/proven-$1"
      done
    ) &
    upload_pids+=($!)
  done
}

start_site
level_id="$(curl -s "$base/api/levels?sort=new&page=1" | grep -o '"id": *[0-9]*' | grep -o '[0-9]*$' | head -n 1)"
[[ -n "$level_id" ]] || { echo "site bench: the site lists no level"; exit 1; }
declare -A addresses=(
  [home]="/club/softIndex.htm"
  [list]="/scene/sceneC.asp?method=listByType&type=4&page=1"
  [level]="/levels/$level_id"
  [file]="/api/levels/$level_id/file"
)
names=(home list level file)

# nginx serves the bytes brinko-site answers, one static file each.
mkdir -p "$work/nginx/root" "$work/nginx/temp" "$work/nginx/logs"
for name in "${names[@]}"; do
  curl -sf -o "$work/nginx/root/$name" "$base${addresses[$name]}"
done
chmod -R a+rX "$work/nginx/root"
nginx_port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
user_line=""
[[ "$(id -u)" == 0 ]] && user_line="user nobody nogroup;"
cat >"$work/nginx/nginx.conf" <<CONF
$user_line
worker_processes 2;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  client_body_temp_path $work/nginx/temp/body;
  proxy_temp_path $work/nginx/temp/proxy;
  fastcgi_temp_path $work/nginx/temp/fastcgi;
  uwsgi_temp_path $work/nginx/temp/uwsgi;
  scgi_temp_path $work/nginx/temp/scgi;
  server {
    listen 127.0.0.1:$nginx_port;
    root $work/nginx/root;
    default_type text/html;
    location = /club/softIndex.htm { try_files /home =404; }
    location = /scene/sceneC.asp { try_files /list =404; }
    location = /levels/$level_id { try_files /level =404; }
    location = /api/levels/$level_id/file { default_type application/octet-stream; try_files /file =404; }
  }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" -g 'daemon off;' &
nginx_pid=$!
for _ in $(seq 100); do curl -sf -o /dev/null "http://127.0.0.1:$nginx_port/club/softIndex.htm" && break; sleep 0.1; done
for name in "${names[@]}"; do
  cmp -s "$work/nginx/root/$name" <(curl -sf "http://127.0.0.1:$nginx_port${addresses[$name]}") ||
    { echo "site bench: nginx does not serve the same bytes for $name"; exit 1; }
done

declare -A site_rps site_p99 nginx_rps nginx_p99 busy_p99 busy_rps busy_proven
for name in "${names[@]}"; do
  read -r site_rps[$name] site_p99[$name] < <(measure "$base${addresses[$name]}")
  read -r nginx_rps[$name] nginx_p99[$name] < <(measure "http://127.0.0.1:$nginx_port${addresses[$name]}")
done
# While 20 uploads are being proven, all the time of each run.
for name in "${names[@]}"; do
  make_uploads "$name"
  keep_proving "$name"
  sleep 1
  read -r busy_rps[$name] busy_p99[$name] < <(measure "$base${addresses[$name]}")
  touch "$work/stop-$name"
  for pid in "${upload_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  upload_pids=()
  busy_proven[$name]="$(grep -c '^201$' "$work/proven-$name" || true)"
done
kill "$nginx_pid" 2>/dev/null || true
wait "$nginx_pid" 2>/dev/null || true
nginx_pid=""

echo "brinko-site beside nginx: wrk, 64 connections, ${seconds} s each"
for name in "${names[@]}"; do
  row "site: $name, requests/s" "${site_rps[$name]}" "/s" ">= nginx / 2" "$(awk -v n="${nginx_rps[$name]}" 'BEGIN { print n / 2 }')"
  row "  nginx, the same bytes" "${nginx_rps[$name]}" "/s" "" 0
  row "  site / nginx" "$(awk -v s="${site_rps[$name]}" -v n="${nginx_rps[$name]}" 'BEGIN { print (n > 0 ? s / n : 0) }')" "x" ">= 0.5" 0
  row "  site: $name, p99 latency" "${site_p99[$name]}" "ms" "<= 10" 10
  row "  nginx p99 latency" "${nginx_p99[$name]}" "ms" "" 0
  row "  site p99 while 20 uploads are proven" "${busy_p99[$name]}" "ms" "<= 50" 50
  row "    requests/s meanwhile (${busy_proven[$name]} proven, published)" "${busy_rps[$name]}" "/s" "" 0
done

# 10,000 levels: copies of the published ones written into the database
# while the site is stopped, then a round of pages, then its resident size.
stop_site
database="$(find "$work/data" -maxdepth 1 -type f \( -name '*.db' -o -name '*.sqlite' -o -name '*.sqlite3' \) | head -n 1)"
[[ -n "$database" ]] || { echo "site bench: no SQLite database in the data folder"; exit 1; }
existing="$(sqlite3 "$database" 'SELECT COUNT(*) FROM levels')"
copies=$(((10000 - existing + existing - 1) / existing))
sqlite3 "$database" <<SQL
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $copies)
INSERT INTO levels(hash, file, caption, author, uploaded, frames, difficulty, run, path, picture, token_salt, token_hash,
                   shipped, plays, likes)
SELECT hash || '-' || i, file, caption || ' ' || i, 'bench', uploaded + i, frames, difficulty + i % 50, run, path, picture,
       token_salt, token_hash, 0, i % 97, i % 31
FROM levels, n WHERE levels.id IN (SELECT id FROM levels ORDER BY id LIMIT $existing)
LIMIT $((10000 - existing));
SQL
count="$(sqlite3 "$database" 'SELECT COUNT(*) FROM levels')"
start_site
for sort in new plays likes difficulty; do
  for page in 1 2 50 250 500; do
    curl -s -o /dev/null "$base/scene/sceneC.asp?method=listByType&type=4&page=$page&sort=$sort"
  done
done
curl -s -o /dev/null "$base/scene/sceneC.asp?method=listByType&type=4&page=1&q=bench"
for id in 1 2 100 5000 9999; do
  curl -s -o /dev/null "$base/levels/$id"
  curl -s -o /dev/null "$base/api/levels/$id/picture.png"
done
wrk -t2 -c64 -d"${seconds}s" "$base/club/softIndex.htm" >/dev/null 2>&1
rss="$(awk '/^VmRSS:/ { print $2 / 1024 }' "/proc/$site_pid/status")"
peak="$(awk '/^VmHWM:/ { print $2 / 1024 }' "/proc/$site_pid/status")"
row "site: resident memory, $count levels" "$rss" "MB" "<= 64" 64
row "  peak resident memory" "$peak" "MB" "<= 64" 64
