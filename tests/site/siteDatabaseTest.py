#!/usr/bin/env python3
"""brinko-site on PostgreSQL: a temporary cluster made here with Debian's
server (initdb and pg_ctl as an unprivileged user, listening only on a Unix
socket in a private folder), two brinko-site instances on it. What one
publishes, the other lists, serves and deletes; likes, plays and rate
counts are shared; a hidden level is hidden on both."""
import hashlib
import os
import re
import subprocess
import time

from siteServer import (Server, as_user, check, fetch_files, finish, json_of, level, private_folder, remove, stop_all,
                        wait_for_plays, SITE)

POSTGRES_BIN = os.environ.get("BRINKO_POSTGRES_BIN", "/usr/lib/postgresql/15/bin")

cluster = private_folder("brinko-site-pg-")
data_folder = os.path.join(cluster, "data")
socket_folder = cluster
servers = []
started = False


def postgres(*command):
    return subprocess.run(as_user([os.path.join(POSTGRES_BIN, command[0]), *command[1:]]), capture_output=True,
                          text=True, timeout=120)


try:
    made = postgres("initdb", "-D", data_folder, "-U", "brinko", "--auth=trust", "--encoding=UTF8", "--locale=C.UTF-8")
    check(made.returncode == 0, f"initdb: {made.stderr}")
    ran = postgres("pg_ctl", "-D", data_folder, "-l", os.path.join(cluster, "log"), "-w", "-t", "60", "-o",
                   f"-c listen_addresses='' -c unix_socket_directories={socket_folder} -c fsync=off", "start")
    started = ran.returncode == 0
    check(started, f"pg_ctl start: {ran.stderr}")
    address = f"postgresql://brinko@/postgres?host={socket_folder}"

    first = Server("--database", address, "--uploads-per-hour", "3", "--proof-seconds", "60")
    servers.append(first)
    second = Server("--database", address, "--uploads-per-hour", "3", "--proof-seconds", "60")
    servers.append(second)
    listing = json_of(second.request("GET", "/api/levels")[2])
    check(listing["total"] == 8, f"the game's levels, published once for both: {listing['total']}")

    body = level(caption="共享的关卡 <b>".encode())
    status, _, answer = first.request("POST", "/api/levels?author=one", body=body)
    answer = json_of(answer)
    check(status == 201, f"published on the first instance: {status} {answer}")
    record_id, token = answer["id"], answer["token"]
    listing = json_of(second.request("GET", "/api/levels?q=%E5%85%B1%E4%BA%AB")[2])["levels"]
    check([l["id"] for l in listing] == [record_id] and listing[0]["caption"] == "共享的关卡 <b>",
          f"listed by the second: {listing}")
    status, _, file_bytes = second.request("GET", f"/api/levels/{record_id}/file")
    check(status == 200 and file_bytes == body, "the second serves its exact bytes")
    # The second's kept list follows the first's upload within a moment.
    seen = False
    for _ in range(100):
        seen = "共享的关卡".encode() in second.request("GET", "/scene/sceneC.asp?method=listByType&type=4&page=1")[2]
        if seen:
            break
        time.sleep(0.1)
    check(seen, "the second's scene list shows the level published on the first")
    status, _, picture = second.request("GET", f"/api/levels/{record_id}/picture.png")
    check(status == 200 and picture.startswith(b"\x89PNG"), "and its picture")
    check(wait_for_plays(first, record_id, 1) == 1, "the play counted for both")
    # Each instance adds its own plays to the shared count.
    served = fetch_files([first, second], record_id, 50)
    check(served == 50 and wait_for_plays(second, record_id, 51) == 51 and wait_for_plays(first, record_id, 51) == 51,
          f"50 fetches on the two instances, 50 plays: {served} served")
    status, _, answer = second.request("POST", "/api/levels", body=body)
    check(status == 409 and json_of(answer)["id"] == record_id, f"the same bytes on the other instance: 409 {status}")
    check(second.request("GET", f"/levels/{record_id}")[0] == 200, "its page on the second")

    check(first.request("POST", f"/api/levels/{record_id}/like", client="127.0.0.9")[0] == 200, "liked on the first")
    check(second.request("POST", f"/api/levels/{record_id}/like", client="127.0.0.9")[0] == 409,
          "the same address cannot like again on the second")
    statuses = [server.request("POST", "/api/levels", body=b"junk", client="127.0.0.10")[0]
                for server in (first, second, first, second)]
    check(statuses == [422, 422, 422, 429], f"the upload limit counts across instances: {statuses}")

    hide = subprocess.run(as_user([SITE, "--database", address, "hide", str(record_id)]), capture_output=True,
                          text=True, timeout=60)
    check(hide.returncode == 0 and first.request("GET", f"/api/levels/{record_id}")[0] == 404,
          f"hidden by the command, for both: {hide.stderr}")
    subprocess.run(as_user([SITE, "--database", address, "show", str(record_id)]), capture_output=True, timeout=60)
    backup = subprocess.run(as_user([SITE, "--database", address, "backup", "/tmp/never"]), capture_output=True,
                            text=True, timeout=60)
    check(backup.returncode == 1 and "pg_dump" in backup.stderr, "backup names PostgreSQL's own tool")

    replacement = level(caption=b"replaced", holes=[90])
    status, _, answer = second.request("PUT", f"/api/levels/{record_id}", body=replacement,
                                       headers={"Authorization": "Bearer " + token})
    check(status == 200, f"replaced on the second with the token: {status} {answer}")
    record = json_of(first.request("GET", f"/api/levels/{record_id}")[2])
    check(record["caption"] == "replaced" and record["author"] == "one" and record["plays"] == 51,
          f"the first sees the new level, author and plays kept: {record}")
    check(first.request("GET", f"/api/levels/{record_id}/file")[2] == replacement, "and serves its bytes")
    check(first.request("PUT", f"/api/levels/{record_id}", body=body, headers={"Authorization": "Bearer x"})[0] == 403,
          "a wrong token replaces nothing")
    check(second.request("DELETE", f"/api/levels/{record_id}", headers={"Authorization": "Bearer " + "1" * 32})[0]
          == 403, "a wrong token deletes nothing")
    check(second.request("DELETE", f"/api/levels/{record_id}", headers={"Authorization": "Bearer " + token})[0] == 200,
          "deleted on the second with the token")
    check(first.request("GET", f"/api/levels/{record_id}")[0] == 404, "gone on the first")
    check(json_of(first.request("GET", "/api/levels")[2])["total"] == 8, "the list is as it began")

    # A file the keeper offers is kept in the database: both instances serve it.
    offered = os.path.join(cluster, "brinko-source.tar.gz")
    payload = os.urandom(600 * 1024 + 5)
    with open(offered, "wb") as f:
        f.write(payload)
    os.chmod(offered, 0o644)
    added = subprocess.run(as_user([SITE, "--database", address, "add-download", offered]), capture_output=True,
                           text=True, timeout=120)
    check(added.returncode == 0 and hashlib.sha256(payload).hexdigest() in added.stdout, f"add-download: {added.stderr}")
    for server in (first, second):
        page = b""
        for _ in range(100):
            page = server.request("GET", "/club/gameDownload.htm")[2]
            if b"brinko-source.tar.gz" in page:
                break
            time.sleep(0.1)
        found = re.search(rb'<a href="(/downloads/\d+)">brinko-source\.tar\.gz</a>', page)
        check(found is not None and hashlib.sha256(payload).hexdigest().encode() in page,
              "the download page of each instance lists the file with its hash")
        if found:
            status, _, got = server.request("GET", found.group(1).decode())
            check(status == 200 and got == payload, "each instance serves the file byte for byte")
finally:
    stop_all(servers)
    if started:
        postgres("pg_ctl", "-D", data_folder, "-m", "fast", "-w", "stop")
    remove(cluster)
finish("siteDatabaseTest")
