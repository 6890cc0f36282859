"""What the site's tests share: brinko-site started as an unprivileged user
on 127.0.0.1 with port 0, plain HTTP requests to it, levels made here, and
the failure count. Every wait is bounded in count and time."""
import atexit
import http.client
import os
import pwd
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SITE = os.environ.get("BRINKO_SITE", "")
failures = []


def check(condition, what):
    """Notes a failed check (the test goes on, and fails at the end)."""
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


def finish(name):
    if failures:
        print(f"{name}: {len(failures)} check(s) failed")
        sys.exit(1)
    print(f"{name}: passed")
    sys.exit(0)


# The site will not run as root: as root the tests run it (and PostgreSQL)
# as the user nobody, through setpriv, which keeps the process's own pid so
# that kill -9 hits the server itself. That user may be unable to enter the
# folder the build lives in, so the server runs from a folder of this
# process's own (siteProgramFolder.sh), which also holds its data folders.
NOBODY = pwd.getpwnam("nobody")
RUN_FOLDER = None
if os.geteuid() == 0 and SITE:
    RUN_FOLDER = subprocess.run(["bash", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                                                      "siteProgramFolder.sh"), os.path.dirname(SITE)],
                                check=True, capture_output=True, text=True, timeout=120).stdout.strip()
    atexit.register(shutil.rmtree, RUN_FOLDER, ignore_errors=True)
    SITE = os.path.join(RUN_FOLDER, "program", os.path.basename(SITE))


def as_user(command):
    if os.geteuid() != 0:
        return command
    return ["setpriv", f"--reuid={NOBODY.pw_uid}", f"--regid={NOBODY.pw_gid}", "--clear-groups", "--"] + command


def private_folder(prefix):
    """A temporary folder the server's user owns, in a folder it may enter."""
    folder = tempfile.mkdtemp(prefix=prefix, dir=RUN_FOLDER)
    if os.geteuid() == 0:
        os.chown(folder, NOBODY.pw_uid, NOBODY.pw_gid)
    return folder


class Server:
    """One brinko-site process; `port` is the one it printed."""

    def __init__(self, *options, wait=120):
        # Standard error to a file: a pipe nobody reads could fill and stop the server.
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(as_user([SITE, "--listen", "127.0.0.1:0", *options]),
                                        stdout=subprocess.PIPE, stderr=self.errors,
                                        env={"PATH": "/usr/bin:/bin", "HOME": "/nonexistent"})
        self.port = None
        self.output = b""
        # Read unbuffered: a buffered reader may hold the line select() no longer sees.
        deadline = time.monotonic() + wait
        while self.port is None and time.monotonic() < deadline:
            ready, _, _ = select.select([self.process.stdout], [], [], 1.0)
            if not ready:
                if self.process.poll() is not None:
                    break
                continue
            chunk = os.read(self.process.stdout.fileno(), 4096)
            if not chunk:
                break
            self.output += chunk
            found = re.search(rb"^brinko-site: serving http://127\.0\.0\.1:(\d+)/$", self.output, re.M)
            if found:
                self.port = int(found.group(1))
        if self.port is None:
            self.process.kill()
            self.errors.seek(0)
            raise RuntimeError("brinko-site did not start: " + (self.output + self.errors.read()).decode())

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.returncode

    def kill(self):
        self.process.kill()  # SIGKILL
        self.process.wait()

    def request(self, method, target, body=None, headers=None, client="127.0.0.1", timeout=60):
        """(status, headers as a dict of lower-case names, body bytes). `client`
        is the loopback address the request comes from (127.0.0.0/8 all reach
        the server), so that tests can be different clients."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout,
                                                source_address=(client, 0))
        try:
            connection.request(method, target, body=body, headers=headers or {})
            response = connection.getresponse()
            return response.status, {k.lower(): v for k, v in response.getheaders()}, response.read()
        finally:
            connection.close()


def json_of(body):
    import json
    return json.loads(body.decode("utf-8"))


def plays_of(server, record_id):
    return json_of(server.request("GET", f"/api/levels/{record_id}")[2])["plays"]


def wait_for_plays(server, record_id, at_least, seconds=5.0):
    """The level's play count once it reaches `at_least`, or the last seen
    after `seconds`: the site writes plays about once a second."""
    deadline = time.monotonic() + seconds
    plays = plays_of(server, record_id)
    while plays < at_least and time.monotonic() < deadline:
        time.sleep(0.05)
        plays = plays_of(server, record_id)
    return plays


def fetch_files(servers, record_id, count):
    """GETs the level's file `count` times, spread over `servers` and four
    threads at once; how many answered 200."""
    from concurrent.futures import ThreadPoolExecutor
    with ThreadPoolExecutor(4) as pool:
        statuses = pool.map(lambda i: servers[i % len(servers)].request("GET", f"/api/levels/{record_id}/file")[0],
                            range(count))
        return sum(status == 200 for status in statuses)


# Levels made here in the file's own form (README "Level files"): 15 rows of
# 181 tiles, the caption, "#", the object count, "*", the objects.
ROWS, COLUMNS = 15, 181


def level(caption=b"flat", ground="4", holes=(), walls=(), objects=(), tail=b""):
    """Solid ground in rows 13 and 14 but in the columns of `holes`; a wall of
    stone from the top to the ground in each column of `walls`."""
    grid = [["0"] * COLUMNS for _ in range(ROWS)]
    for column in range(COLUMNS):
        if column not in holes:
            grid[13][column] = grid[14][column] = ground
    for column in walls:
        for row in range(13):
            grid[row][column] = "4"
    text = "".join("".join(row) for row in grid).encode()
    entries = b"".join(b"%d,%d,%d,%%" % o for o in objects)
    return text + caption + b"#" + str(len(objects)).encode() + b"*" + entries + b"\n" + tail


def stop_all(servers):
    for server in servers:
        try:
            server.stop()
        except Exception:
            pass


def remove(folder):
    shutil.rmtree(folder, ignore_errors=True)
