#!/usr/bin/env python3
"""brinko-site with SQLite, from outside, on 127.0.0.1: the shipped levels
published on first start, every page and API call, a table of hostile
uploads and requests, tokens, likes, rate limits, a full proof queue, slow
and oversized requests, the keeper's commands, and kill -9 during uploads
followed by a restart that finds every level whole or absent."""
import hashlib
import json
import os
import re
import socket
import sqlite3
import subprocess
import threading
import time

from siteServer import (Server, as_user, check, fetch_files, finish, json_of, level, plays_of, private_folder, remove,
                        stop_all, wait_for_plays, SITE)

PAGES = ["/club/softIndex.htm", "/club/softMobileGame.htm", "/club/softMobileSong.htm",
         "/scene/sceneC.asp?method=listByType&type=4&page=1", "/club/makeScene.asp?type=1",
         "/club/gameDownload.htm"]
SHIPPED_CAPTIONS = ["晴空原", "管道谷", "砖石厅", "阶梯岭", "蟹壳湾", "浮板渡", "云端桥", "远征路"]

data = private_folder("brinko-site-test-")
servers = []


def upload(server, body, author=None, client="127.0.0.1"):
    target = "/api/levels" + ("?author=" + author if author is not None else "")
    status, headers, answer = server.request("POST", target, body=body, client=client)
    return status, headers, (json_of(answer) if headers.get("content-type") == "application/json" else answer)


def whole(server, record_id):
    """Every part of a published level answers, and the file is the one its record names."""
    parts = [server.request("GET", f"/api/levels/{record_id}{part}") for part in ("", "/file", "/picture.png", "/run.txt")]
    return (all(status == 200 for status, _, _ in parts) and parts[2][2].startswith(b"\x89PNG\r\n\x1a\n")
            and re.fullmatch(rb"([-LRJF]+ \d+\n)+", parts[3][2]) is not None, parts[1][2])


def first_start():
    # A long budget: on a busy machine an ordinary proof must never run out of time.
    server = Server("--data", data, "--proof-seconds", "60", "--uploads-per-hour", "1000", "--likes-per-hour", "1000")
    servers.append(server)
    status, _, body = server.request("GET", "/api/levels?sort=difficulty")
    listing = json_of(body)
    check(status == 200 and [l["caption"] for l in listing["levels"]] == SHIPPED_CAPTIONS,
          f"first start publishes the game's levels, easiest first: {listing}")
    check(all(l["author"] == "Brinko" and l["frames"] > 0 for l in listing["levels"]), "shipped levels by Brinko, proven")
    return server


def pages_and_headers(server):
    for page in PAGES + ["/levels/1", "/site.css"]:
        status, headers, body = server.request("GET", page)
        policy = headers.get("content-security-policy", "")
        check(status == 200, f"{page} answers 200, not {status}")
        check("script-src" not in policy and "unsafe-inline" not in policy and "default-src 'none'" in policy,
              f"{page}: a policy that lets no script run: {policy}")
        check(headers.get("x-content-type-options") == "nosniff", f"{page}: nosniff")
        check(b"<script" not in body.lower(), f"{page} holds no script")
    status, headers, _ = server.request("GET", "/")
    check(status == 302 and headers.get("location") == "/club/softIndex.htm", "/ leads to the home page")


def publish_and_fetch(server):
    body = level(caption=b"flat one")
    status, headers, answer = upload(server, body, author="tester")
    check(status == 201 and set(answer) == {"id", "token", "page"}, f"a finishable level is published: {status} {answer}")
    record_id, token = answer["id"], answer["token"]
    check(answer["page"] == f"/levels/{record_id}" and re.fullmatch(r"[0-9a-f]{32}", token), f"page and token: {answer}")
    status, _, record = server.request("GET", f"/api/levels/{record_id}")
    record = json_of(record)
    check(record["caption"] == "flat one" and record["author"] == "tester" and record["frames"] > 0
          and record["plays"] == 0 and isinstance(record["difficulty"], int), f"the record: {record}")
    ok, file_bytes = whole(server, record_id)
    check(ok and file_bytes == body, "file (the exact bytes), picture and run are there")
    check(wait_for_plays(server, record_id, 1) == 1, "fetching the file counts a play")
    status, _, page = server.request("GET", f"/levels/{record_id}")
    check(status == 200 and "flat one".encode() in page, "the level's page shows its caption")
    status, _, answer = upload(server, body)
    check(status == 409 and answer.get("id") == record_id and answer.get("page") == f"/levels/{record_id}",
          f"the same bytes again: 409 with the level's id and page: {status} {answer}")
    return record_id, token, body


def hostile_uploads(server):
    """(what, bytes, author, expected status, expected cause or caption)"""
    cases = [
        ("garbage", os.urandom(3000), None, 422, "unreadable"),
        ("empty", b"", None, 422, "unreadable"),
        ("2 MB", level(caption=b"big", tail=b"x" * (2 << 20)), None, 413, None),
        ("a wall", level(caption=b"walled", walls=[30]), None, 422, "wall"),
        ("a pit under the start", level(caption=b"pit", holes=range(0, 40)), None, 422, "pit"),
        ("markup caption", level(caption=b"<script>alert(1)</script><b>x"), None, 201, "<script>alert(1)</script><b>x"),
        ("GBK caption", level(caption="关卡甲".encode("gbk")), None, 201, "关卡甲"),
        ("broken bytes", level(caption=b"\xff\xfe\x80ok"), None, 201, None),
        ("NUL in the caption", level(caption=b"nul\x00here"), None, 201, "nulhere"),
        ("markup and NUL in the author", level(caption=b"author test"), "%3Cimg%20src%3Dx%3E%00%0A%E4%BD%A0", 201, None),
    ]
    published = []
    for what, body, author, expected, detail in cases:
        status, headers, answer = upload(server, body, author=author)
        check(status == expected, f"{what}: {expected}, not {status} {answer}")
        if expected == 422 and isinstance(answer, dict):
            check(answer.get("cause") == detail and isinstance(answer.get("column"), int) and answer.get("error"),
                  f"{what}: cause {detail}: {answer}")
        if expected == 201 and isinstance(answer, dict):
            status, _, record = server.request("GET", f"/api/levels/{answer['id']}")
            record = json_of(record)
            published.append((what, record))
            caption, author_shown = record["caption"], record["author"]
            check(detail is None or caption == detail, f"{what}: caption {caption!r}")
            check("\x00" not in caption + author_shown and "\n" not in author_shown, f"{what}: no control characters")
            status, _, page = server.request("GET", answer["page"])
            check(status == 200 and b"<script>alert" not in page and b"<img src=x>" not in page
                  and b"<b>x" not in page, f"{what}: the page escapes the text")
    by_what = dict(published)
    check("\ufffd" in by_what["broken bytes"]["caption"] or "?" in by_what["broken bytes"]["caption"],
          f"broken bytes shown as replacement: {by_what['broken bytes']['caption']!r}")
    check(by_what["markup and NUL in the author"]["author"] == "<img src=x>你",
          f"author decoded, controls dropped: {by_what['markup and NUL in the author']['author']!r}")
    status, _, answer = server.request("GET", "/api/levels?q=%E5%85%B3%E5%8D%A1%E7%94%B2")
    check([l["caption"] for l in json_of(answer)["levels"]] == ["关卡甲"], "search by a Chinese caption")


def hostile_requests(server):
    for target in ["/api/levels/../../etc/passwd", "/api/levels/%2e%2e%2fsite.db", "/api/levels/1%00",
                   "/api/levels/-1", "/api/levels/01", "/api/levels/1/../../site.db", "/levels/..%2F..%2Fsite.db",
                   "/levels/1/../../../etc/passwd", "/api/levels/99999999999999999999", "/site/../site.db",
                   "/site.db", "/maps/peboMap1.peboMap", "/bmps/bg.bmp"]:
        status, _, body = server.request("GET", target)
        check(status == 404, f"{target}: 404, not {status}")
        check(b"SQLite" not in body and b"root:" not in body, f"{target}: nothing from disk")
    for text, count in [("' OR 1=1 --", 0), ("%", 0), ("_", 0), ("\\", 0), ("'; DROP TABLE levels; --", 0),
                        ("晴空", 1)]:
        from urllib.parse import quote
        status, _, body = server.request("GET", "/api/levels?q=" + quote(text))
        found = json_of(body)["levels"] if status == 200 else None
        check(found is not None and len(found) == count, f"search {text!r}: {count} levels, got {found}")
        status, _, _ = server.request("GET", "/scene/sceneC.asp?method=listByType&type=4&page=1&q=" + quote(text))
        check(status == 200, f"the scene list searched for {text!r}")
    status, _, body = server.request("GET", "/api/levels?page=999999999999&sort=nonsense")
    check(status == 200 and json_of(body)["levels"] == [], "a page past the end is empty")
    status, _, _ = server.request("GET", "/api/levels", headers={"X-Long": "x" * 10000})
    check(status == 431, f"headers over 8 KB: 431, not {status}")
    with socket.create_connection(("127.0.0.1", server.port), timeout=30) as s:
        s.sendall(b"POST /api/levels HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n")
        check(s.recv(100).startswith(b"HTTP/1.1 100 Continue"), "a client that asks may send its body")
        s.sendall(b"junk")
        check(s.recv(100).startswith(b"HTTP/1.1 422"), "and gets its answer")
    status, _, _ = server.request("PATCH", "/api/levels/1")
    check(status == 405, f"an unknown method: 405, not {status}")


def tokens(server, record_id, token, body):
    replacement = level(caption=b"flat two", holes=[100])
    cases = [("no token", {}), ("another scheme", {"Authorization": "Basic " + token}),
             ("a wrong token", {"Authorization": "Bearer " + "0" * 32}),
             ("the token cut short", {"Authorization": "Bearer " + token[:-1]}),
             ("the token of another level", {"Authorization": "Bearer " + "f" * 32})]
    for what, headers in cases:
        status, _, _ = server.request("PUT", f"/api/levels/{record_id}", body=replacement, headers=headers)
        check(status == 403, f"PUT with {what}: 403, not {status}")
        status, _, _ = server.request("DELETE", f"/api/levels/{record_id}", headers=headers)
        check(status == 403, f"DELETE with {what}: 403, not {status}")
    _, _, file_bytes = server.request("GET", f"/api/levels/{record_id}/file")
    check(file_bytes == body, "refused requests changed nothing")
    bearer = {"Authorization": "Bearer " + token}
    status, _, answer = server.request("PUT", f"/api/levels/{record_id}", body=level(caption=b"walled", walls=[30]),
                                       headers=bearer)
    check(status == 422, f"a replacement that cannot be finished is refused: {status}")
    status, _, answer = server.request("PUT", f"/api/levels/{record_id}", body=replacement, headers=bearer)
    check(status == 200, f"PUT with the token replaces: {status} {answer}")
    record = json_of(server.request("GET", f"/api/levels/{record_id}")[2])
    check(record["caption"] == "flat two" and record["author"] == "tester", f"new caption, the author kept: {record}")
    _, _, file_bytes = server.request("GET", f"/api/levels/{record_id}/file")
    check(file_bytes == replacement, "the replacement's bytes are served")
    status, _, _ = server.request("DELETE", f"/api/levels/{record_id}", headers=bearer)
    check(status == 200, f"DELETE with the token: {status}")
    check(server.request("GET", f"/api/levels/{record_id}")[0] == 404, "a deleted level is gone")
    check(server.request("GET", f"/levels/{record_id}")[0] == 404, "and its page")
    check(server.request("DELETE", f"/api/levels/{record_id}", headers=bearer)[0] == 404, "deleted once")


def likes(server):
    status, _, answer = server.request("POST", "/api/levels/2/like", client="127.0.0.5")
    check(status == 200 and json_of(answer)["likes"] == 1, f"a like counts: {status} {answer}")
    status, _, answer = server.request("POST", "/api/levels/2/like", client="127.0.0.5")
    check(status == 409 and json_of(answer)["likes"] == 1, f"one like per client address: {status} {answer}")
    status, _, answer = server.request("POST", "/api/levels/2/like", client="127.0.0.6")
    check(status == 200 and json_of(answer)["likes"] == 2, f"another address likes too: {answer}")
    check(server.request("POST", "/api/levels/424242/like")[0] == 404, "no like for a missing level")
    for _ in range(2):
        server.request("GET", "/api/levels/6/file")
    wait_for_plays(server, 6, 2)
    for sort, first in [("likes", 2), ("plays", 6)]:
        listing = json_of(server.request("GET", f"/api/levels?sort={sort}")[2])["levels"]
        check(listing[0]["id"] == first, f"sort={sort} puts level {first} first: {[l['id'] for l in listing]}")
    newest = json_of(server.request("GET", "/api/levels?sort=new")[2])["levels"]
    check([l["uploaded"] for l in newest] == sorted((l["uploaded"] for l in newest), reverse=True), "sort=new")


def form_upload(server):
    status, headers, page = server.request("GET", "/club/makeScene.asp?type=1")
    cookie = headers.get("set-cookie", "").split(";")[0]
    token = cookie.split("=", 1)[1] if "=" in cookie else ""
    check(status == 200 and re.fullmatch(r"[0-9a-f]{32}", token) and token.encode() in page,
          f"the form page sets its CSRF cookie and carries it: {cookie}")

    def post(fields, cookie_header):
        boundary = "brinkoBoundary7d1"
        parts = b""
        for name, value, filename in fields:
            disposition = f'form-data; name="{name}"' + (f'; filename="{filename}"' if filename else "")
            parts += f"--{boundary}\r\nContent-Disposition: {disposition}\r\n\r\n".encode() + value + b"\r\n"
        parts += f"--{boundary}--\r\n".encode()
        headers = {"Content-Type": f"multipart/form-data; boundary={boundary}"}
        if cookie_header:
            headers["Cookie"] = cookie_header
        return server.request("POST", "/club/makeScene.asp?type=1", body=parts, headers=headers)

    body = level(caption=b"from the form")
    file_field = ("level", body, "mine.peboMap")
    status, _, _ = post([file_field, ("author", b"form", None)], cookie)
    check(status == 403, f"a form without its CSRF field: 403, not {status}")
    status, _, _ = post([file_field, ("csrf", token.encode(), None)], "")
    check(status == 403, f"a form without the cookie: 403, not {status}")
    status, _, _ = post([file_field, ("csrf", b"0" * 32, None)], cookie)
    check(status == 403, f"a form whose field is not the cookie: 403, not {status}")
    for what, content_type, form in [("a cut multipart body", "multipart/form-data; boundary=b", b"--b\r\nContent-Dis"),
                                     ("no boundary", "multipart/form-data", b"--b--"),
                                     ("a form of another kind", "text/plain", body)]:
        status, _, _ = server.request("POST", "/club/makeScene.asp?type=1", body=form,
                                      headers={"Content-Type": content_type, "Cookie": cookie})
        check(status == 400, f"{what}: 400, not {status}")
    check(server.request("GET", "/api/levels?q=from%20the%20form")[2].count(b'"id"') == 0, "refused forms published nothing")
    status, _, page = post([file_field, ("author", b"form", None), ("csrf", token.encode(), None)], cookie)
    check(status == 200, f"the form with its token publishes: {status}")
    listing = json_of(server.request("GET", "/api/levels?q=from%20the%20form")[2])["levels"]
    check(len(listing) == 1 and f"/levels/{listing[0]['id']}".encode() in page, "the page links the new level")
    check(re.search(rb"[0-9a-f]{32}", page.replace(token.encode(), b"")) is not None, "the page shows the level's token")
    # The like button of a level page is a form too.
    status, headers, _ = server.request("POST", "/api/levels/3/like", body=b"csrf=" + token.encode(),
                                        headers={"Content-Type": "application/x-www-form-urlencoded",
                                                 "Cookie": cookie}, client="127.0.0.7")
    check(status == 303 and headers.get("location") == "/levels/3", f"the like form leads back to the page: {status}")
    status, _, _ = server.request("POST", "/api/levels/3/like", body=b"csrf=" + b"1" * 32,
                                  headers={"Content-Type": "application/x-www-form-urlencoded", "Cookie": cookie},
                                  client="127.0.0.8")
    check(status == 403, f"a like form with a wrong CSRF token: 403, not {status}")


def slow_clients(server):
    """More half-sent requests than the server has threads: pages still come,
    and each slow connection is closed when its time is up."""
    slow = []
    for _ in range(6):
        s = socket.create_connection(("127.0.0.1", server.port), timeout=30)
        s.sendall(b"GET /club/softIndex.htm HTTP/1.1\r\nHost: x\r\n")
        slow.append(s)
    status, _, _ = server.request("GET", "/club/softIndex.htm", timeout=10)
    check(status == 200, "pages are served while slow clients hold connections")
    for s in slow:
        try:
            check(s.recv(100) == b"", "a slow request is closed when its time is up")
        except OSError:
            pass
        s.close()


def rate_limits_and_queue():
    """The same folder with tight limits: a flood of uploads and likes meets 429,
    and uploads past the proof queue 503."""
    # A budget of one second, which the level of 100 hoppers (some ten
    # seconds of search on a quick machine) always runs out of.
    server = Server("--data", data, "--proof-seconds", "1", "--uploads-per-hour", "3", "--likes-per-hour", "2",
                    "--proof-queue", "1", "--request-seconds", "2")
    servers.append(server)
    statuses = [upload(server, b"not a level %d" % i, client="127.0.0.20")[0] for i in range(6)]
    check(statuses[:3] == [422] * 3 and statuses[3:] == [429] * 3, f"a flood of uploads meets the limit: {statuses}")
    status, headers, _ = upload(server, b"not a level", client="127.0.0.20")
    check(status == 429 and int(headers.get("retry-after", "0")) > 0, "429 says when to come back")
    check(upload(server, b"not a level", client="127.0.0.21")[0] == 422, "another address is not limited")
    like_statuses = [server.request("POST", f"/api/levels/{i}/like", client="127.0.0.22")[0] for i in (4, 5, 6, 7)]
    check(like_statuses == [200, 200, 429, 429], f"a flood of likes meets the limit: {like_statuses}")

    hoppers = level(caption=b"hoppers", walls=[170], objects=[(3, 300 + j * 48, 380) for j in range(100)])
    status, _, answer = upload(server, hoppers, client="127.0.0.23")
    check(status == 422 and answer.get("cause") == "time" and answer.get("column", 0) > 0,
          f"100 hoppers and a wall: refused when the proof's time is up: {status} {answer}")

    # One prover, one waiting place: of three slow proofs at once, at least one is turned away.
    results = []
    hoppers = [level(caption=b"hop %d" % i, walls=[170], objects=[(3, 300 + j * 48, 380) for j in range(100)])
               for i in range(3)]
    threads = [threading.Thread(target=lambda b=b, c=c: results.append(upload(server, b, client=c)))
               for b, c in zip(hoppers, ["127.0.0.30", "127.0.0.31", "127.0.0.32"])]
    for t in threads:
        t.start()
    for t in threads:
        t.join(60)
    statuses = sorted(r[0] for r in results)
    check(len(results) == 3 and 503 in statuses and set(statuses) <= {422, 503}, f"a full queue: 503: {statuses}")
    check(all(int(r[1].get("retry-after", "0")) > 0 for r in results if r[0] == 503), "503 says when to come back")
    slow_clients(server)
    server.stop()
    servers.remove(server)


def behind_proxy():
    """Only with --behind-proxy does a loopback peer's X-Forwarded-For name the client."""
    server = servers[0]
    like = lambda forwarded: server.request("POST", "/api/levels/8/like", client="127.0.0.40",
                                            headers={"X-Forwarded-For": forwarded})[0]
    check([like("203.0.113.5"), like("203.0.113.6")] == [200, 409], "without it, the peer is the client")
    proxied = Server("--data", data, "--behind-proxy")
    servers.append(proxied)
    like = lambda forwarded: proxied.request("POST", "/api/levels/8/like", client="127.0.0.41",
                                             headers={"X-Forwarded-For": forwarded})[0]
    check([like("10.1.1.1, 203.0.113.7"), like("203.0.113.7"), like("203.0.113.8"), like("not an address")]
          == [200, 409, 200, 200], "with it, the address the proxy added is the client")
    proxied.stop()
    servers.remove(proxied)


def keeper_commands():
    def command(*words):
        return subprocess.run(as_user([SITE, "--data", data, *words]), capture_output=True, text=True, timeout=60)

    server = servers[0]
    check(command("hide", "5").returncode == 0, "hide 5")
    check(server.request("GET", "/api/levels/5")[0] == 404 and server.request("GET", "/levels/5")[0] == 404,
          "a hidden level is not served")
    listing = json_of(server.request("GET", "/api/levels?sort=difficulty")[2])["levels"]
    check(5 not in [l["id"] for l in listing], "nor listed")
    check(command("show", "5").returncode == 0 and server.request("GET", "/api/levels/5")[0] == 200, "show 5")
    check(command("hide", "424242").returncode == 1, "hide of a missing level fails")
    check(command("hide", "../5").returncode == 2, "hide of a non-id is refused")
    backup_file = os.path.join(data, "backup.db")
    result = command("backup", backup_file)
    check(result.returncode == 0, f"backup: {result.stderr}")
    if os.path.exists(backup_file):
        copy = sqlite3.connect(backup_file)
        check(copy.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "the backup is a whole database")
        listed = json_of(server.request("GET", "/api/levels")[2])
        check(copy.execute("SELECT count(*) FROM levels WHERE hidden = 0").fetchone()[0] == listed["total"],
              "the backup holds every level")
        copy.close()
    as_root = subprocess.run([SITE, "--data", data], capture_output=True, text=True, timeout=30)
    if os.geteuid() == 0:
        check(as_root.returncode == 1 and "root" in as_root.stderr, f"refuses to run as root: {as_root.stderr}")
    version = subprocess.run([SITE, "--version"], capture_output=True, text=True, timeout=30)
    check(version.returncode == 0 and version.stdout.startswith("brinko-site "), "--version")
    check(subprocess.run([SITE, "--listen", "nowhere"], capture_output=True, timeout=30).returncode == 2,
          "a bad --listen is refused")


def kill_during_uploads():
    """kill -9 at several moments of an upload (while it is read, proven,
    stored); after each restart every listed level is whole, none is half
    there, and the database is sound."""
    server = servers.pop(0)
    server.stop()
    for attempt, delay in enumerate([0.0, 0.05, 0.2, 0.5, 1.0, 2.0]):
        server = Server("--data", data, "--uploads-per-hour", "1000", "--proof-seconds", "60")
        body = level(caption=b"killed %d" % attempt, holes=[50 + attempt])
        sender = threading.Thread(target=lambda: _ignore(upload, server, body))
        sender.start()
        time.sleep(delay)
        server.kill()
        sender.join(30)
        server = Server("--data", data, "--uploads-per-hour", "1000")
        listing = json_of(server.request("GET", "/api/levels?q=killed%20" + str(attempt))[2])["levels"]
        check(len(listing) <= 1, "a level is there once or not at all")
        for record in listing:
            ok, file_bytes = whole(server, record["id"])
            check(ok and file_bytes == body, f"kill -9 after {delay} s: the level is whole")
        server.stop()
    database = sqlite3.connect(os.path.join(data, "site.db"))
    check(database.execute("PRAGMA integrity_check").fetchone()[0] == "ok", "the database is sound after the kills")
    rows = database.execute("SELECT hash, file, length(picture), length(run), length(path) FROM levels").fetchall()
    check(all(hashlib.sha256(f).hexdigest() == h and p > 0 and r > 0 and q > 0 for h, f, p, r, q in rows),
          "every stored level has its file (matching its hash), picture, run and path")
    database.close()


def many_plays(record_id):
    """Fifty fetches at once are fifty plays once written; the plays not yet
    written when the site is stopped are written as it stops."""
    before = plays_of(servers[0], record_id)
    served = fetch_files([servers[0]], record_id, 50)
    check(served == 50 and wait_for_plays(servers[0], record_id, before + 50) == before + 50,
          f"50 fetches, 50 plays: {served} served, {plays_of(servers[0], record_id) - before} counted")
    server = servers.pop(0)
    fetch_files([server], record_id, 7)
    server.stop()
    server = Server("--data", data)
    servers.insert(0, server)
    check(plays_of(server, record_id) == before + 57, "the plays of the last moment are written on a clean stop")


def _ignore(function, *arguments):
    try:
        function(*arguments)
    except OSError:
        pass


try:
    server = first_start()
    pages_and_headers(server)
    record_id, token, body = publish_and_fetch(server)
    hostile_uploads(server)
    hostile_requests(server)
    tokens(server, record_id, token, body)
    likes(server)
    form_upload(server)
    behind_proxy()
    keeper_commands()
    rate_limits_and_queue()
    many_plays(6)
    kill_during_uploads()
finally:
    stop_all(servers)
    remove(data)
finish("siteTest")
