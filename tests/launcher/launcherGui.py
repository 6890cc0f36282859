#!/usr/bin/env python3
"""The launcher with the real programs under X (needs DISPLAY, xdotool,
xwininfo and ImageMagick's convert).

  launcherGui.py games  DIST   starts with a level, two more starts in other
                               modes, then "退出游戏" closes all three games
  launcherGui.py web    DIST   online pages against a server on 127.0.0.1

Click places are offsets in the launcher's 700 x 580 client area, where its
layout puts the controls.
"""
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

START_BUTTON = (334, 85)      # "开始游戏"
QUIT_BUTTON = (334, 165)      # "退出游戏"
MODE_ITEMS = [(180, 213), (322, 213), (450, 213)]  # RadioGroup1's three items
TABS = [(48, 288), (144, 288), (240, 288)]          # PageControl1's tab headers
PAGE_POINT = (600, 500)       # inside the shown tab's page

failures = []


def fail(message):
    print("FAIL:", message)
    failures.append(message)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return condition()


def windows_of_class(name):
    return run("xdotool", "search", "--classname", "^%s$" % name).split()


def geometry(window):
    """Absolute (x, y, width, height) of a window's client area."""
    fields = {}
    for line in run("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        fields[key] = value.strip()
    return tuple(int(fields[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def launcher_window():
    windows = run("xdotool", "search", "--onlyvisible", "--classname", "^launcher$").split()
    return windows[0] if windows else None


def click(window, offset):
    """Brings the launcher to the front and holds the left button on a place
    in it. A window manager is asked to activate it (a full-screen game stays
    above other windows while it has the focus); without one it is raised."""
    run("xdotool", "windowactivate", "--sync", window)
    run("xdotool", "windowraise", window)
    time.sleep(0.3)
    x, y, _, _ = geometry(window)
    run("xdotool", "mousemove", "--sync", str(x + offset[0]), str(y + offset[1]))
    run("xdotool", "mousedown", "1")
    time.sleep(0.15)
    run("xdotool", "mouseup", "1")
    time.sleep(0.3)


def pixel(x, y):
    shot = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
    colour = subprocess.run(["convert", "xwd:-", "-format", "%%[hex:p{%d,%d}]" % (x, y), "info:-"],
                            input=shot, capture_output=True).stdout.decode().strip()
    return colour.upper()[:6]


def game_command_lines(marker):
    """Command lines of running pebo processes whose line holds marker."""
    lines = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                args = f.read().decode(errors="replace").split("\0")
        except OSError:
            continue
        if args and args[0].endswith("/pebo") and any(marker in a for a in args[1:]):
            lines.append((int(pid), args[1]))
    return lines


def start_launcher(program, arguments, environment):
    return subprocess.Popen([program] + arguments, env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def web_environment(site):
    environment = dict(os.environ)
    environment["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    environment["QTWEBENGINE_CHROMIUM_FLAGS"] = "--disable-background-networking --disable-component-update"
    environment["BRINKO_WEB_SITE"] = site
    return environment


def test_games(dist, work):
    # A level path of this run's own, so that only our games match it.
    level = os.path.join(work, "level.peboMap")
    default_level = os.path.join(dist, "maps", "peboMap1.peboMap")
    if os.path.exists(default_level):
        shutil.copy(default_level, level)
    launcher = start_launcher(os.path.join(dist, "launcher"), [level], web_environment("http://127.0.0.1:9"))
    try:
        form = wait_for(launcher_window, 30)
        if not form:
            fail("no launcher window")
            return
        if not wait_for(lambda: windows_of_class("ZANTORPEBOWINCLASS0"), 15):
            fail("the level on the command line started no game of class ZANTORPEBOWINCLASS0")
        time.sleep(2)
        click(form, MODE_ITEMS[2])
        click(form, START_BUTTON)
        if not wait_for(lambda: windows_of_class("ZANTORPEBOWINCLASS1"), 15):
            fail("the first click started no game of class ZANTORPEBOWINCLASS1")
        time.sleep(2)
        click(form, MODE_ITEMS[1])
        click(form, START_BUTTON)
        if not wait_for(lambda: windows_of_class("ZANTORPEBOWINCLASS2"), 15):
            fail("the second click started no game of class ZANTORPEBOWINCLASS2")
        time.sleep(2)  # a new game window maps on top; let it settle first

        # Each game runs in the mode it was given.
        lines = dict((line.split("*")[2], line) for _, line in game_command_lines(level))
        expected = {"ZANTORPEBOWINCLASS0": "0", "ZANTORPEBOWINCLASS1": "2", "ZANTORPEBOWINCLASS2": "1"}
        for name, mode in expected.items():
            line = lines.get(name)
            wanted = "%s/*%s*%s*%s*" % (dist.rstrip("/"), level, name, mode)
            if line != wanted:
                fail("game %s: command line %r, expected %r" % (name, line, wanted))
            windows = windows_of_class(name)
            if not windows:
                continue
            x, y, w, h = geometry(windows[0])
            if mode == "2" and (x, y, w, h) != (192, 144, 640, 480):
                fail("windowed game %s at %s, expected (192, 144, 640, 480)" % (name, (x, y, w, h)))
            if mode != "2" and ((x, y) != (0, 0) or w < 640 or h < 480):
                fail("full-screen game %s at %s" % (name, (x, y, w, h)))

        click(form, QUIT_BUTTON)
        try:
            launcher.wait(10)
        except subprocess.TimeoutExpired:
            fail('"退出游戏" did not end the launcher')
        for name in expected:
            if not wait_for(lambda: not windows_of_class(name), 10):
                fail("the window of %s is still open after the launcher closed" % name)
        if not wait_for(lambda: not game_command_lines(level), 10):
            fail("games still running: %s" % game_command_lines(level))
    finally:
        if launcher.poll() is None:
            launcher.kill()
        for pid, _ in game_command_lines(level):
            os.kill(pid, 9)


PAGE_COLOURS = {"local": "00FF00", "long": "0000FF", "short": "FF0000"}
LONG_TITLE = "砖块跳跃者 Brinko 关卡下载中心"  # 41 bytes in UTF-8


def page(title, colour):
    return ("<html><head><meta charset='utf-8'><title>%s</title></head>"
            "<body style='background:#%s'>%s</body></html>" % (title, colour, title)).encode()


class PublisherSite(http.server.BaseHTTPRequestHandler):
    """Tab 1's page has a long title, tab 2's a short one, and tab 3's is an
    error page whose title is long."""
    requested = set()

    def do_GET(self):
        pages = {
            "/club/softIndex.htm": (200, page(LONG_TITLE, PAGE_COLOURS["long"])),
            "/club/softMobileGame.htm": (200, page("Brinko", PAGE_COLOURS["short"])),
        }
        status, body = pages.get(self.path, (404, page(LONG_TITLE + " 404", PAGE_COLOURS["long"])))
        PublisherSite.requested.add(self.path)
        self.send_response(status)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


def tab_colours(form):
    colours = []
    for tab in TABS:
        click(form, tab)
        time.sleep(0.5)
        x, y, _, _ = geometry(form)
        colours.append(pixel(x + PAGE_POINT[0], y + PAGE_POINT[1]))
    return colours


def run_web_case(dist, work, site, expected, ready):
    folder = os.path.join(work, "program")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    shutil.copy(os.path.join(dist, "launcher"), folder)
    for name in ("defaultGameHtml.htm", "defaultMobileHtml.htm", "defaultSongHtml.htm"):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(page("local " + name, PAGE_COLOURS["local"]))
    launcher = start_launcher(os.path.join(folder, "launcher"), [], web_environment(site))
    try:
        form = wait_for(launcher_window, 30)
        if not form:
            fail("no launcher window")
            return
        wait_for(ready, 20)
        # The first tab, shown at start, is replaced as soon as its page
        # loads; the others are given the same time to do what they should not.
        x, y, _, _ = geometry(form)
        wait_for(lambda: pixel(x + PAGE_POINT[0], y + PAGE_POINT[1]) == expected[0], 15)
        time.sleep(2)
        colours = tab_colours(form)
        if colours != expected:
            fail("site %s: tab colours %s, expected %s" % (site, colours, expected))
    finally:
        launcher.kill()
        launcher.wait()


def test_web(dist, work):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), PublisherSite)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    site = "http://127.0.0.1:%d" % server.server_address[1]
    try:
        all_requested = lambda: len(PublisherSite.requested) >= 3
        run_web_case(dist, work, site,
                     [PAGE_COLOURS["long"], PAGE_COLOURS["local"], PAGE_COLOURS["local"]], all_requested)
    finally:
        server.shutdown()
        server.server_close()
    # The same port now refuses connections: every tab keeps its local page.
    run_web_case(dist, work, site, [PAGE_COLOURS["local"]] * 3, lambda: time.sleep(5) or True)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("games", "web"):
        print(__doc__)
        return 2
    work = tempfile.mkdtemp(prefix="launcherGui.")
    try:
        {"games": test_games, "web": test_web}[sys.argv[1]](os.path.abspath(sys.argv[2]), work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
