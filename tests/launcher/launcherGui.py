#!/usr/bin/env python3
"""The launcher with the real programs under X (needs DISPLAY, xdotool,
xwininfo and ImageMagick's convert).

  launcherGui.py games  DIST   starts with a level, two more starts in other
                               modes, then "退出游戏" closes all three games;
                               under a window manager also a resized launcher
                               kept through minimising, and a game ended by
                               the manager's close request (Alt+F4)
  launcherGui.py two    DIST   two launchers, each closing only its own game
                               although both games have the same class
  launcherGui.py bytes  DIST   a level whose name is not UTF-8 reaches the
                               game byte for byte and plays
  launcherGui.py chooser DIST  "选择关卡..." lists a level in the player's
                               folder whose name is not UTF-8, choosing it
                               by keyboard starts the game on its exact
                               bytes, and "关卡编辑器" opens the editor on it
                               (BRINKO_SCREENSHOTS keeps the chooser's picture)
  launcherGui.py site   DIST   hostile web site settings: the link opens the
                               built-in site's page, and the setting is
                               reported
  launcherGui.py web    DIST   online pages against a server on 127.0.0.1
  launcherGui.py levels DIST   the tab "关卡": pictures of the shipped levels
                               and of one in the data folder, "下一关" and
                               Enter start the first level not passed, and a
                               level passed in a game shows its mark once the
                               game has ended (BRINKO_SCREENSHOTS names a
                               folder to keep the tab's screenshots in)
  launcherGui.py language DIST the locale chooses the language: English for
                               en_US.UTF-8, Chinese for zh_CN.UTF-8 (the
                               window's title and the chooser's; the form's
                               other texts are checked by
                               launcherLanguageTests); BRINKO_SCREENSHOTS
                               keeps launcher-LOCALE.png

Click places are offsets in the launcher's 700 x 580 client area, where its
layout puts the controls.
"""
import http.server
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from guiDrive import fail, failures, run, wait_for  # noqa: E402

START_BUTTON = (334, 85)      # "开始游戏"
QUIT_BUTTON = (334, 165)      # "退出游戏"
CHOOSE_BUTTON = (334, 125)    # "选择关卡..."
EDITOR_BUTTON = (430, 165)    # "关卡编辑器"
SCENE_LINK = (420, 127)       # "下载新关卡"
MODE_ITEMS = [(180, 213), (322, 213), (450, 213)]  # RadioGroup1's three items
TABS = [(48, 288), (144, 288), (240, 288)]          # PageControl1's tab headers
PAGE_POINT = (600, 500)       # inside the shown tab's page
LEVEL_TAB = (318, 288)        # the fourth tab header, "关卡"
NEXT_LEVEL = (552, 561)       # its "下一关" button
LEVEL_LIST = (4, 300, 692, 210)  # x, y, width, height of its list in the client area


def window_manager_runs():
    return "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")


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
    """The launcher's form: its largest window (a level from elsewhere also
    brings the question whether to keep a copy)."""
    windows = run("xdotool", "search", "--onlyvisible", "--classname", "^launcher$").split()
    return max(windows, key=lambda w: geometry(w)[2] * geometry(w)[3]) if windows else None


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


def game_command_lines(marker, parent=None):
    """Command lines of running pebo processes whose line holds marker (text
    or bytes; the lines come back in the same kind); with parent, only the
    games that process started (another test run may play the same level)."""
    raw = isinstance(marker, bytes)
    lines = []
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                args = f.read().split(b"\0")
            with open("/proc/%s/stat" % pid, "rb") as f:
                state, ppid = f.read().split(b")")[-1].split()[:2]
            if state == b"Z":
                continue  # ended, not yet collected by its launcher
            if parent is not None and int(ppid) != parent:
                continue
        except OSError:
            continue
        if not raw:
            args = [a.decode(errors="replace") for a in args]
        if args and args[0].endswith(b"/pebo" if raw else "/pebo") and any(marker in a for a in args[1:]):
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


def quiet_home(work, data):
    """A launcher's environment of its own: data, config and cache folders
    under work, no web site to reach and no sound device."""
    environment = web_environment("http://127.0.0.1:9")
    environment.update(XDG_DATA_HOME=data, XDG_CONFIG_HOME=os.path.join(work, "config"),
                       XDG_CACHE_HOME=os.path.join(work, "cache"), ALSOFT_DRIVERS="null")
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
        if window_manager_runs():
            keeps_size_through_minimising(form)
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
            # A window manager's frame may push the picture right and down.
            frame = (0, 0) if not window_manager_runs() else (16, 40)
            if mode == "2" and not (192 <= x <= 192 + frame[0] and 144 <= y <= 144 + frame[1] and (w, h) == (640, 480)):
                fail("windowed game %s at %s, expected (192, 144, 640, 480)" % (name, (x, y, w, h)))
            if mode != "2" and ((x, y) != (0, 0) or w < 640 or h < 480):
                fail("full-screen game %s at %s" % (name, (x, y, w, h)))

        if window_manager_runs():
            # The manager's close request ends the windowed game.
            run("xdotool", "windowactivate", "--sync", windows_of_class("ZANTORPEBOWINCLASS1")[0])
            time.sleep(0.3)
            run("xdotool", "key", "alt+F4")
            if not wait_for(lambda: "ZANTORPEBOWINCLASS1" not in [l.split("*")[2] for _, l in game_command_lines(level)], 10):
                fail("Alt+F4 through the window manager did not end the game ZANTORPEBOWINCLASS1")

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


def keeps_size_through_minimising(form):
    """The user's size survives minimising and restoring the launcher."""
    run("xdotool", "windowactivate", "--sync", form)
    run("xdotool", "windowsize", "--sync", form, "760", "620")
    time.sleep(0.5)
    run("xdotool", "windowminimize", "--sync", form)
    time.sleep(0.5)
    run("xdotool", "windowactivate", "--sync", form)
    time.sleep(0.5)
    size = geometry(form)[2:]
    if size != (760, 620):
        fail("the launcher is %s after minimising and restoring, expected (760, 620)" % (size,))
    run("xdotool", "windowsize", "--sync", form, "700", "580")
    time.sleep(0.5)


def own_level(dist, work, name):
    """A copy of the default level under a name of this run (bytes), so that
    only this run's games carry it on their command lines."""
    level = os.path.join(os.fsencode(work), name)
    shutil.copy(os.path.join(dist, "maps", "peboMap1.peboMap"), level)
    return level


def test_two(dist, work):
    """Each launcher counts its class names from 0, so both games are
    ZANTORPEBOWINCLASS0; quitting one launcher must leave the other's game."""
    levels = [own_level(dist, work, b"first.peboMap"), own_level(dist, work, b"second.peboMap")]
    # One launcher runs per user and display: each of these two has a
    # runtime folder of its own, as two users would.
    environments = []
    for n in range(2):
        environments.append(web_environment("http://127.0.0.1:9"))
        environments[-1]["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime%d" % n)
        os.makedirs(environments[-1]["XDG_RUNTIME_DIR"], mode=0o700)
    launchers = [start_launcher(os.path.join(dist, "launcher"), [os.fsdecode(level)], environment)
                 for level, environment in zip(levels, environments)]
    try:
        for level in levels:
            if not wait_for(lambda: game_command_lines(level), 30):
                fail("no game for %s" % level)
        if not wait_for(lambda: len(windows_of_class("ZANTORPEBOWINCLASS0")) == 2, 15):
            fail("expected two game windows of class ZANTORPEBOWINCLASS0")
        time.sleep(2)
        forms = [w for w in run("xdotool", "search", "--onlyvisible", "--classname", "^launcher$").split()]
        first = [w for w in forms if run("xdotool", "getwindowpid", w).strip() == str(launchers[0].pid)
                 and geometry(w)[2:] == (700, 580)]
        if not first:
            fail("no window of the first launcher")
            return
        click(first[0], QUIT_BUTTON)
        if not wait_for(lambda: not game_command_lines(levels[0]), 10):
            fail("quitting the first launcher left its game running")
        time.sleep(1)
        if not game_command_lines(levels[1]):
            fail("quitting the first launcher closed the second launcher's game")
        launchers[1].terminate()
    finally:
        for launcher in launchers:
            if launcher.poll() is None:
                launcher.kill()
            launcher.wait()
        for level in levels:
            for pid, _ in game_command_lines(level):
                os.kill(pid, 9)


def centre_of_game(name):
    """The middle of a game window's picture, as PPM bytes."""
    x, y, w, h = geometry(windows_of_class(name)[0])
    shot = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
    return subprocess.run(["convert", "xwd:-", "-crop", "200x100+%d+%d" % (x + w // 2 - 100, y + h // 2 - 50), "ppm:-"],
                          input=shot, capture_output=True).stdout


def test_bytes(dist, work):
    """A level named with bytes that are not UTF-8 is handed over unchanged
    and plays; a missing level, for comparison, shows the get-levels panel."""
    odd = own_level(dist, work, b"lvl\xff\xfe\xc3.peboMap")
    missing = os.path.join(os.fsencode(work), b"missing\xff.peboMap")
    pictures = []
    for level in (odd, missing):
        launcher = start_launcher(os.path.join(dist, "launcher"), [os.fsdecode(level)], web_environment("http://127.0.0.1:9"))
        try:
            if not wait_for(lambda: game_command_lines(level), 30):
                fail("no game for %r" % level)
                return
            _, line = game_command_lines(level)[0]
            wanted = os.fsencode(dist.rstrip("/")) + b"/*" + level + b"*ZANTORPEBOWINCLASS0*0*"
            if line != wanted:
                fail("game line %r, expected %r" % (line, wanted))
            wait_for(lambda: windows_of_class("ZANTORPEBOWINCLASS0"), 15)
            time.sleep(3)
            pictures.append(centre_of_game("ZANTORPEBOWINCLASS0"))
        finally:
            launcher.terminate()
            launcher.wait()
            for pid, _ in game_command_lines(level):
                os.kill(pid, 9)
            wait_for(lambda: not windows_of_class("ZANTORPEBOWINCLASS0"), 10)
    if len(pictures) == 2 and pictures[0] == pictures[1]:
        fail("the level named with odd bytes shows the same picture as a missing level")


def processes_with_argument(program, argument, exact=True):
    """Pids of running programs named program (the end of their path) whose
    first argument is exactly argument (bytes), or holds it when not exact."""
    pids = []
    for pid in os.listdir("/proc"):
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                args = f.read().split(b"\0")
        except OSError:
            continue
        if len(args) > 1 and args[0].endswith(b"/" + program) and (args[1] == argument or not exact and argument in args[1]):
            pids.append(int(pid))
    return pids


def test_chooser(dist, work):
    data = os.path.join(work, "data")
    levels = os.path.join(data, "Brinko", "levels")
    os.makedirs(levels)
    odd = os.path.join(os.fsencode(levels), b"\xff\xfe\xe5\x85\xb3\xe5\x8d\xa1.peboMap")  # "\xff\xfe关卡"
    shutil.copy(os.path.join(dist, "maps", "peboMap1.peboMap"), odd)
    for name in ("notes.txt", ".hidden.peboMap"):
        open(os.path.join(levels, name), "w").close()
    environment = quiet_home(work, data)
    keep = os.environ.get("BRINKO_SCREENSHOTS")
    launcher = start_launcher(os.path.join(dist, "launcher"), [], environment)
    try:
        form = wait_for(launcher_window, 30)
        if not form:
            fail("no launcher window")
            return
        time.sleep(1)
        click(form, CHOOSE_BUTTON)
        chooser = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name", "^选择关卡$").split(), 10)
        if not chooser:
            fail('"选择关卡..." opened no chooser')
            return
        # To the player's folder by its path, then Enter on the one level there.
        key("alt+p")
        key("ctrl+a")
        run("xdotool", "type", "--delay", "20", levels)
        key("Return")
        time.sleep(0.5)
        if keep:
            x, y, width, height = geometry(chooser[0])
            shot = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
            with open(os.path.join(keep, "levelChooser.png"), "wb") as f:
                f.write(subprocess.run(["convert", "xwd:-", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
                                        "png:-"], input=shot, capture_output=True).stdout)
        key("Return")
        if not wait_for(lambda: game_command_lines(odd), 15):
            fail("choosing the level whose name is not UTF-8 started no game on it")
        else:
            _, line = game_command_lines(odd)[0]
            wanted = os.fsencode(dist.rstrip("/")) + b"/*" + odd + b"*ZANTORPEBOWINCLASS0*0*"
            if line != wanted:
                fail("game line %r, expected %r" % (line, wanted))
        for pid, _ in game_command_lines(odd):
            os.kill(pid, 15)
        wait_for(lambda: not game_command_lines(odd), 10)
        wait_for(lambda: not windows_of_class("ZANTORPEBOWINCLASS0"), 10)

        click(form, EDITOR_BUTTON)
        editors = wait_for(lambda: processes_with_argument(b"editor", odd), 15)
        if not editors:
            fail('"关卡编辑器" did not start the editor on the chosen level')
        elif not wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--pid", str(editors[0])).split(), 15):
            fail("the editor started on the chosen level shows no window")
    finally:
        launcher.kill()
        launcher.wait()
        # Whatever this run started on its own folder's levels, right or wrong.
        for program in (b"pebo", b"editor"):
            for pid in processes_with_argument(program, os.fsencode(work), exact=False):
                os.kill(pid, 9)


def test_site(dist, work):
    """Settings that are not an http or https address with a host never reach
    the opener (a recorder named xdg-open, first on PATH) or a web view: the
    launcher opens the built-in site's page and says why on standard error."""
    record = os.path.join(work, "opened.txt")
    with open(os.path.join(work, "xdg-open"), "w") as f:
        f.write("#!/bin/sh\nprintf '%%s\\n' \"$*\" >> '%s'\n" % record)
    os.chmod(os.path.join(work, "xdg-open"), 0o755)
    page = "/scene/sceneC.asp?method=listByType&type=4&page=1"
    for setting in ("javascript:alert(1)", "file:///etc/passwd#", "--help"):
        if os.path.exists(record):
            os.remove(record)
        environment = web_environment(setting)
        environment["PATH"] = work + ":" + environment["PATH"]
        errors = os.path.join(work, "errors.txt")
        with open(errors, "w") as error_file:
            launcher = subprocess.Popen([os.path.join(dist, "launcher")], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=error_file)
        try:
            form = wait_for(launcher_window, 30)
            if not form:
                fail("no launcher window with setting %r" % setting)
                continue
            time.sleep(2)
            click(form, SCENE_LINK)
            if not wait_for(lambda: os.path.exists(record), 10):
                fail("setting %r: the link opened nothing" % setting)
                continue
            time.sleep(0.5)
            with open(record) as f:
                opened = f.read().splitlines()
            if len(opened) != 1 or not re.match(r"^https?://[A-Za-z0-9.-]+(:[0-9]+)?%s$" % re.escape(page), opened[0]):
                fail("setting %r: opened %r" % (setting, opened))
            with open(errors, errors="replace") as f:
                if "BRINKO_WEB_SITE is not an http or https address" not in f.read():
                    fail("setting %r: no warning on standard error" % setting)
        finally:
            launcher.kill()
            launcher.wait()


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


def tab_colours(form, expected):
    """The page colour of each tab once shown. A tab's pages are made when it
    is first shown: each gets time to show the expected page, then as long
    again to do what it should not."""
    colours = []
    for tab, colour in zip(TABS, expected):
        click(form, tab)
        x, y, _, _ = geometry(form)
        at_point = lambda: pixel(x + PAGE_POINT[0], y + PAGE_POINT[1])
        wait_for(lambda: at_point() == colour, 15)
        time.sleep(2)
        colours.append(at_point())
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
        # The first tab, shown at start, is replaced as soon as its page loads.
        x, y, _, _ = geometry(form)
        wait_for(lambda: pixel(x + PAGE_POINT[0], y + PAGE_POINT[1]) == expected[0], 15)
        colours = tab_colours(form, expected)
        if colours != expected:
            fail("site %s: tab colours %s, expected %s" % (site, colours, expected))
        # The pages are drawn without OpenGL: no driver is loaded for them.
        with open("/proc/%d/maps" % launcher.pid) as maps:
            drivers = sorted({line.split()[-1] for line in maps if re.search(r"_dri\.so|libLLVM|libGLX_", line)})
        if drivers:
            fail("the launcher loaded OpenGL drivers: %s" % ", ".join(drivers))
    finally:
        launcher.kill()
        launcher.wait()


def test_web(dist, work):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), PublisherSite)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    site = "http://127.0.0.1:%d" % server.server_address[1]
    try:
        first_requested = lambda: len(PublisherSite.requested) >= 1
        run_web_case(dist, work, site,
                     [PAGE_COLOURS["long"], PAGE_COLOURS["local"], PAGE_COLOURS["local"]], first_requested)
    finally:
        server.shutdown()
        server.server_close()
    # The same port now refuses connections: every tab keeps its local page.
    run_web_case(dist, work, site, [PAGE_COLOURS["local"]] * 3, lambda: time.sleep(5) or True)


def fnv1a(data):
    h = 0xcbf29ce484222325
    for b in data:
        h = ((h ^ b) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return h


def flat_level():
    """Thirteen empty rows over two rows of stone: running right reaches the goal."""
    return b"0" * (13 * 181) + b"3" * (2 * 181) + "平地".encode() + b"#0*"


def screenshot(form):
    x, y, width, height = geometry(form)
    shot = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
    return subprocess.run(["convert", "xwd:-", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage", "png:-"],
                          input=shot, capture_output=True).stdout


def green_text_pixels(png):
    """Pixels of the passed mark's green in the level list."""
    x, y, width, height = LEVEL_LIST
    raw = subprocess.run(["convert", "png:-", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "rgb:-"],
                         input=png, capture_output=True).stdout
    return sum(1 for i in range(0, len(raw) - 2, 3) if raw[i + 1] > 90 and raw[i] < 70 and raw[i + 2] < 70)


def key(name):
    run("xdotool", "keydown", name)
    time.sleep(0.15)
    run("xdotool", "keyup", name)
    time.sleep(0.3)


def test_levels(dist, work):
    data = os.path.join(work, "data")
    cache = os.path.join(work, "cache")
    os.makedirs(os.path.join(data, "Brinko", "levels"))
    own = os.path.join(data, "Brinko", "levels", "flat.peboMap")
    with open(own, "wb") as f:
        f.write(flat_level())
    # The first shipped level was passed before.
    with open(os.path.join(dist, "maps", "peboMap1.peboMap"), "rb") as f:
        first_hash = fnv1a(f.read())
    with open(os.path.join(data, "Brinko", "results.txt"), "w") as f:
        f.write("BrinkoResults 1\npassed 1700000000 %016x 1500 3 2 4 0 /x.peboMap\n" % first_hash)
    environment = quiet_home(work, data)
    results = os.path.join(data, "Brinko", "results.txt")
    keep = os.environ.get("BRINKO_SCREENSHOTS")
    launcher = start_launcher(os.path.join(dist, "launcher"), [], environment)
    try:
        form = wait_for(launcher_window, 30)
        if not form:
            fail("no launcher window")
            return
        click(form, LEVEL_TAB)
        pictures = os.path.join(cache, "Brinko", "levelPictures")
        shipped = len([n for n in os.listdir(os.path.join(dist, "maps")) if n.endswith(".peboMap")])
        painted = lambda: os.path.isdir(pictures) and len([n for n in os.listdir(pictures) if n.endswith(".png")])
        if not wait_for(lambda: painted() == shipped + 1, 60):
            fail("%s level pictures, expected %d" % (painted(), shipped + 1))
        for name in os.listdir(pictures) if os.path.isdir(pictures) else []:
            size = run("identify", "-format", "%wx%h", os.path.join(pictures, name))
            if size != "362x30":
                fail("picture %s is %s" % (name, size))
        time.sleep(1)
        before = screenshot(form)
        if keep:
            open(os.path.join(keep, "levelTab.png"), "wb").write(before)
        # The level list's first picture is shown, not its placeholder.
        x, y, _, _ = geometry(form)
        colour = pixel(x + LEVEL_LIST[0] + 100, y + LEVEL_LIST[1] + 40)
        if colour in ("303040", ""):
            fail("the first level shows no picture (%s)" % colour)
        marked = green_text_pixels(before)
        if marked == 0:
            fail("the passed first level has no mark")

        # "下一关" chooses peboMap2, Enter starts it.
        click(form, NEXT_LEVEL)
        key("Return")
        games = wait_for(lambda: game_command_lines("peboMap2.peboMap", launcher.pid), 10)
        if not games:
            fail('"下一关" and Enter did not start peboMap2')
        for pid, _ in games or []:
            os.kill(pid, 15)
        wait_for(lambda: not game_command_lines("peboMap2.peboMap", launcher.pid), 10)

        # The player's own level, last in the list, is played to its goal.
        # With the list at its end and the selection off that level, the
        # level shows no mark before and its mark once the game has ended.
        def own_level_in_view():
            click(form, (LEVEL_LIST[0] + 200, LEVEL_LIST[1] + 80))
            key("End")
            key("Up")
            return screenshot(form)
        if green_text_pixels(own_level_in_view()) != 0:
            fail("the player's level shows a mark before it was passed")
        key("End")
        run("xdotool", "keydown", "Right")
        key("Return")
        if not wait_for(lambda: game_command_lines("flat.peboMap", launcher.pid), 10):
            fail("End and Enter did not start the player's level")
        passed = wait_for(lambda: open(results).read().count("\npassed ") >= 2, 90)
        run("xdotool", "keyup", "Right")
        if not passed:
            fail("the game recorded no pass of the player's level")
        key("Escape")
        if not wait_for(lambda: not game_command_lines("flat.peboMap", launcher.pid), 10):
            fail("the game did not end")
        time.sleep(1)
        after = own_level_in_view()
        if keep:
            open(os.path.join(keep, "levelTabAfterPass.png"), "wb").write(after)
        if green_text_pixels(after) < marked / 2:
            fail("the passed level shows no mark after the game ended (%d green pixels, %d for the first level)"
                 % (green_text_pixels(after), marked))
    finally:
        run("xdotool", "keyup", "Right")
        # Its games first: once the launcher is gone they are no longer its.
        games = game_command_lines("flat.peboMap", launcher.pid) + game_command_lines("peboMap2.peboMap", launcher.pid)
        launcher.kill()
        launcher.wait()
        for pid, _ in games:
            os.kill(pid, 9)


def window_titles():
    return [run("xdotool", "getwindowname", window).strip()
            for window in run("xdotool", "search", "--onlyvisible", "--classname", "^launcher$").split()]


def test_language(dist, work):
    cases = [("en_US.UTF-8", "Brinko, a Zantor Game", "Choose a Level"),
             ("zh_CN.UTF-8", "Zantor系列之Brinko", "选择关卡")]
    keep = os.environ.get("BRINKO_SCREENSHOTS")
    for locale, title, chooser_title in cases:
        environment = quiet_home(work, os.path.join(work, "data"))
        for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            environment.pop(name, None)
        environment["LANG"] = locale
        launcher = start_launcher(os.path.join(dist, "launcher"), [], environment)
        try:
            form = wait_for(launcher_window, 30)
            if not form:
                fail("%s: no launcher window" % locale)
                continue
            shown = wait_for(lambda: run("xdotool", "getwindowname", form).strip() == title, 10)
            if not shown:
                fail("%s: window title %r, expected %r" % (locale, run("xdotool", "getwindowname", form).strip(), title))
            if keep:
                time.sleep(3)  # the local page drawn
                with open(os.path.join(keep, "launcher-%s.png" % locale.split(".")[0]), "wb") as f:
                    f.write(screenshot(form))
            click(form, CHOOSE_BUTTON)
            # The titles as the launcher's windows give them: a search by
            # name misses titles that are not Latin-1 on some servers.
            chooser = wait_for(lambda: chooser_title in window_titles(), 10)
            if not chooser:
                fail("%s: the level chooser titled %r did not open" % (locale, chooser_title))
        finally:
            launcher.kill()
            launcher.wait()


def main():
    tests = {"games": test_games, "two": test_two, "bytes": test_bytes, "chooser": test_chooser, "site": test_site, "web": test_web,
             "levels": test_levels, "language": test_language}
    if len(sys.argv) != 3 or sys.argv[1] not in tests:
        print(__doc__)
        return 2
    work = tempfile.mkdtemp(prefix="launcherGui.")
    # The launcher remembers its mode, level and site: every launcher of this
    # test keeps them here, never in the user's own settings.
    os.environ["XDG_CONFIG_HOME"] = os.path.join(work, "config")
    try:
        tests[sys.argv[1]](os.path.abspath(sys.argv[2]), work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
