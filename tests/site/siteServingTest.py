#!/usr/bin/env python3
"""brinko-site serving with SQLite, from outside, on 127.0.0.1: the files
the keeper offers on the download page (added and removed by command, listed
with size and hash, served byte for byte, hostile names escaped), HEAD
answered as GET without the body, and the kept pages following every
change, also one made by another process on the same database."""
import hashlib
import html
import http.client
import os
import re
import socket
import subprocess
import time
import urllib.parse

from siteServer import (Server, as_user, check, finish, json_of, level, plays_of, private_folder, remove, stop_all,
                        wait_for_plays, SITE)

DOWNLOAD_PAGE = "/club/gameDownload.htm"
HOME = "/club/softIndex.htm"
LIST = "/scene/sceneC.asp?method=listByType&type=4&page=1"

data = private_folder("brinko-site-serving-")
files = private_folder("brinko-site-files-")
servers = []


def command(*words):
    return subprocess.run(as_user([SITE, "--data", data, *words]), capture_output=True, timeout=120)


def offer(name, body):
    path = os.path.join(files, name)
    with open(path, "wb") as f:
        f.write(body)
    os.chmod(path, 0o644)
    return command("add-download", path)


def eventually(server, target, predicate, what, attempts=100):
    """A change made by another process reaches the pages within a moment:
    asked again every 0.1 s, at most `attempts` times."""
    for _ in range(attempts):
        status, _, body = server.request("GET", target)
        if predicate(status, body):
            return True
        time.sleep(0.1)
    return check(False, what)


def downloads(server):
    status, _, page = server.request("GET", DOWNLOAD_PAGE)
    check(status == 200 and "还没有放出文件".encode() in page, "no file offered yet")
    # Several chunks and a part of one; one byte; nothing; a name of markup and quotes.
    offered = [("brinko_1.0.0_amd64.deb", os.urandom(700 * 1024 + 17), "application/vnd.debian.binary-package"),
               ("brinko-1.0.0.tar.gz", os.urandom(1), "application/gzip"),
               ("empty", b"", "application/octet-stream"),
               ("<img src=x onerror=alert(1)>\"'&<b>.txt", b"markup\n", "text/plain; charset=utf-8")]
    for name, body, _ in offered:
        result = offer(name, body)
        check(result.returncode == 0 and hashlib.sha256(body).hexdigest().encode() in result.stdout,
              f"add-download {name!r}: {result.stdout} {result.stderr}")
    eventually(server, DOWNLOAD_PAGE, lambda s, b: b.count(b"/downloads/") == len(offered),
               "the download page lists the files the keeper added")
    _, _, page = server.request("GET", DOWNLOAD_PAGE)
    text = page.decode()
    links = dict((html.unescape(name), int(number))
                 for number, name in re.findall(r'<a href="/downloads/(\d+)">([^<]*)</a>', text))
    check(b"<img src=x" not in page and b"<b>.txt" not in page, "a hostile name is escaped on the page")
    for name, body, content_type in offered:
        check(hashlib.sha256(body).hexdigest() in text, f"the page shows the SHA-256 of {name!r}")
        number = links.get(name)
        if not check(number is not None, f"the page links {name!r}: {sorted(links)}"):
            continue
        try:
            status, headers, got = server.request("GET", f"/downloads/{number}")
        except http.client.IncompleteRead as cut:
            status, headers, got = 0, {}, cut.partial
        check(status == 200 and got == body, f"{name!r} downloads byte for byte ({len(got)} of {len(body)} bytes)")
        check(headers.get("content-type") == content_type and headers.get("content-length") == str(len(body)),
              f"{name!r}: its type and length: {headers}")
        disposition = headers.get("content-disposition", "")
        check(disposition.startswith("attachment; ")
              and "filename*=UTF-8''" + urllib.parse.quote(name, safe="") in disposition
              and re.fullmatch(r'attachment; filename="[A-Za-z0-9._-]+"; filename\*=\S+', disposition) is not None,
              f"{name!r}: saved under its name, quoted and encoded: {disposition}")
        status, headers, got = server.request("HEAD", f"/downloads/{number}")
        check(status == 200 and got == b"" and headers.get("content-length") == str(len(body)),
              f"HEAD {name!r}: the length alone: {status} {headers.get('content-length')}")

    for target in ["/downloads/999999", "/downloads/", "/downloads/0", "/downloads/1x", "/downloads/../site.db",
                   "/downloads/%2e%2e%2fsite.db", "/downloads/brinko_1.0.0_amd64.deb", "/downloads/-1"]:
        status, _, body = server.request("GET", target)
        check(status == 404 and b"SQLite" not in body, f"{target}: 404, not {status}")
    check(server.request("POST", "/downloads/1")[0] == 405, "a file is only read")

    # Names that are no file name, and what is no regular file, are refused.
    for what, words in [("a control character", ["add-download", os.path.join(files, "bad\x01name")]),
                        ("a folder", ["add-download", files]),
                        ("a missing file", ["add-download", os.path.join(files, "missing")]),
                        ("a device", ["add-download", "/dev/zero"])]:
        if what == "a control character":
            with open(words[1], "wb") as f:
                f.write(b"x")
            os.chmod(words[1], 0o644)
        check(command(*words).returncode == 1, f"add-download of {what} is refused")

    # The same name again replaces the file; the old address is gone.
    name, old_body, _ = offered[1]
    new_body = b"the second version"
    check(offer(name, new_body).returncode == 0, "a file replaced")
    new_hash = hashlib.sha256(new_body).hexdigest().encode()
    eventually(server, DOWNLOAD_PAGE, lambda s, b: new_hash in b, "the page shows the new file's hash")
    _, _, page = server.request("GET", DOWNLOAD_PAGE)
    check(hashlib.sha256(old_body).hexdigest().encode() not in page, "and no longer the old one")
    check(server.request("GET", f"/downloads/{links[name]}")[0] == 404, "the old file's address is gone")
    number = int(re.search(rb'<a href="/downloads/(\d+)">' + re.escape(name.encode()), page).group(1))
    check(server.request("GET", f"/downloads/{number}")[2] == new_body, "the new file is served")

    check(command("remove-download", name).returncode == 0, "remove-download")
    check(command("remove-download", name).returncode == 1, "a file removed once")
    eventually(server, DOWNLOAD_PAGE, lambda s, b: name.encode() not in b, "a removed file leaves the page")
    check(server.request("GET", f"/downloads/{number}")[0] == 404, "and is no longer served")


def head_requests(server):
    """HEAD answers what GET answers, without the body: status, type, length."""
    for target in [HOME, LIST, "/club/softMobileGame.htm", "/club/softMobileSong.htm", "/club/makeScene.asp?type=1",
                   DOWNLOAD_PAGE, "/levels/1", "/site.css", "/site/icon.png", "/api/levels", "/api/levels?sort=likes",
                   "/api/levels/1", "/api/levels/1/picture.png", "/api/levels/1/run.txt", "/api/levels/1/file",
                   "/levels/424242", "/api/levels/424242", "/no/such/page"]:
        got_status, got_headers, got_body = server.request("GET", target)
        status, headers, body = server.request("HEAD", target)
        check(status == got_status and body == b"", f"HEAD {target}: {status} as GET's {got_status}, no body")
        check(headers.get("content-type") == got_headers.get("content-type")
              and headers.get("content-length") == str(len(got_body)),
              f"HEAD {target}: GET's type and length: {headers.get('content-length')} for {len(got_body)}")
    # What a client that does not know it asked HEAD reads: the headers, then the end.
    for target in [HOME, "/api/levels/1/file", "/downloads/1"]:
        with socket.create_connection(("127.0.0.1", server.port), timeout=30) as s:
            s.sendall(f"HEAD {target} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n".encode())
            answer = b""
            while len(answer) < 1 << 20:
                got = s.recv(65536)
                if not got:
                    break
                answer += got
        check(answer.startswith(b"HTTP/1.1 200") and answer.endswith(b"\r\n\r\n"),
              f"HEAD {target} sends no body: {len(answer)} bytes")
    # On a level no GET has fetched here: a play the HEAD counted would be
    # written no later than the GET's after it.
    plays = plays_of(server, 2)
    server.request("HEAD", "/api/levels/2/file")
    server.request("GET", "/api/levels/2/file")
    check(wait_for_plays(server, 2, plays + 1) == plays + 1, "HEAD of a level file is no play, GET is one")
    status, headers, _ = server.request("PATCH", HOME)
    check(status == 405 and "HEAD" in headers.get("allow", ""), f"405 names HEAD among the methods: {headers}")


def kept_pages(server):
    """The kept home page and list follow every change at once when made
    here, and within a moment when made by another process."""
    for target in (HOME, LIST):
        server.request("GET", target)
    status, _, answer = server.request("POST", "/api/levels?author=keeper", body=level(caption=b"kept page one"))
    check(status == 201, f"published: {status}")
    record = json_of(answer)
    for target in (HOME, LIST):
        check(b"kept page one" in server.request("GET", target)[2], f"{target} shows a new level at once")
    # A like reorders the kept list by likes: the oldest level goes first.
    by_likes = "/scene/sceneC.asp?method=listByType&type=4&page=1&sort=likes"
    first_listed = lambda: re.search(rb'href="/levels/(\d+)"', server.request("GET", by_likes)[2]).group(1)
    check(first_listed() != b"1", "the oldest level is not first before its like")
    check(server.request("POST", "/api/levels/1/like", client="127.0.0.9")[0] == 200, "liked")
    check(first_listed() == b"1", "the list by likes puts the liked level first at once")
    check(b"kept page one" in server.request("GET", LIST)[2], "the list kept with the level")
    level_page(server, record["id"])
    level_file(server, record)
    check(command("hide", str(record["id"])).returncode == 0, "hidden by the keeper's command")
    # Within 3 s, less than a kept page's lifetime: the change generation, not the age, drops it.
    eventually(server, LIST, lambda s, b: b"kept page one" not in b, "a level hidden by another process leaves the list",
               attempts=30)
    eventually(server, HOME, lambda s, b: b"kept page one" not in b, "and the home page")
    eventually(server, f"/api/levels/{record['id']}/file", lambda s, b: s == 404, "and its kept file")
    check(command("show", str(record["id"])).returncode == 0, "shown again")
    eventually(server, HOME, lambda s, b: b"kept page one" in b, "a level shown again comes back")
    status, _, _ = server.request("DELETE", f"/api/levels/{record['id']}",
                                  headers={"Authorization": "Bearer " + record["token"]})
    check(status == 200, "deleted")
    for target in (HOME, LIST):
        check(b"kept page one" not in server.request("GET", target)[2], f"{target} drops a deleted level at once")


def level_page(server, record_id):
    """A kept level page carries each client's own form token, and a like
    shows on it at once."""
    page = f"/levels/{record_id}"
    tokens = {}
    for client in ("a" * 32, "b" * 32):
        status, headers, body = server.request("GET", page, headers={"Cookie": "brinko_csrf=" + client})
        found = re.findall(rb'name="csrf" value="([0-9a-f]*)"', body)
        check(status == 200 and found == [client.encode()], f"the page for client {client[0]} holds its token: {found}")
        check("set-cookie" not in headers, "a client with a token is given no new one")
        tokens[client] = found
    status, headers, body = server.request("GET", page)
    given = re.search(r"brinko_csrf=([0-9a-f]{32})", headers.get("set-cookie", ""))
    check(given and re.findall(rb'name="csrf" value="([0-9a-f]*)"', body) == [given.group(1).encode()],
          "a new client's page holds the token its cookie is given")
    likes = lambda: re.search(rb"<th>\xe5\x96\x9c\xe6\xac\xa2 Likes</th><td>(\d+)<", server.request("GET", page)[2]).group(1)
    before = int(likes())
    check(server.request("POST", f"/api/levels/{record_id}/like", client="127.0.0.10")[0] == 200, "the level liked")
    check(int(likes()) == before + 1, "the kept level page shows the like at once")


def level_file(server, record):
    """A level's file and picture are kept, and follow its replacement at once."""
    target = f"/api/levels/{record['id']}/file"
    status, _, first = server.request("GET", target)
    check(status == 200 and b"kept page one" in first, f"the file is served: {status}")
    picture = server.request("GET", f"/api/levels/{record['id']}/picture.png")[2]
    check(picture.startswith(b"\x89PNG"), "its picture is a PNG, not the kept file")
    status, _, _ = server.request("PUT", target.rsplit("/", 1)[0], body=level(caption=b"kept page one", holes=(40,)),
                                  headers={"Authorization": "Bearer " + record["token"]})
    check(status == 200, f"replaced: {status}")
    status, _, second = server.request("GET", target)
    check(status == 200 and second != first and second == level(caption=b"kept page one", holes=(40,)),
          "the kept file follows the replacement at once")
    replaced = server.request("GET", f"/api/levels/{record['id']}/picture.png")[2]
    check(replaced.startswith(b"\x89PNG") and replaced != picture, "and so does the kept picture")


def proof_priority(server):
    """The provers run below the threads that serve pages, so that pages stay
    quick while levels are proven."""
    niceness = {}
    for task in os.listdir(f"/proc/{server.process.pid}/task"):
        with open(f"/proc/{server.process.pid}/task/{task}/comm") as f:
            name = f.read().strip()
        with open(f"/proc/{server.process.pid}/task/{task}/stat") as f:
            # The fields after the name in parentheses; nice is the 19th of the line.
            fields = f.read().rsplit(")", 1)[1].split()
        niceness.setdefault(name, []).append(int(fields[16]))
    provers = niceness.pop("brinko-proof", [])
    servers_nice = [n for values in niceness.values() for n in values]
    check(provers and servers_nice and min(provers) >= max(servers_nice) + 10,
          f"provers at least 10 steps nicer than the serving threads: {provers} {niceness}")


try:
    server = Server("--data", data, "--proof-seconds", "60", "--uploads-per-hour", "1000")
    servers.append(server)
    proof_priority(server)
    downloads(server)
    head_requests(server)
    kept_pages(server)
finally:
    stop_all(servers)
    remove(data)
    remove(files)
finish("siteServingTest")
