#!/usr/bin/env python3
"""Levels opened from outside, with the real launcher under X (needs
DISPLAY, xdotool, xwininfo and ImageMagick's convert).

  openingGui.py open     DIST  `launcher FILE` with a level of 我的关卡 chooses
                               it (the game starts on it, the tab "关卡" shows
                               it chosen) and asks nothing; with a level from
                               elsewhere it asks to keep a copy, and "保存一份"
                               writes it to 我的关卡 and chooses the copy
  openingGui.py handover DIST  a second launcher hands its file (a relative
                               path from another folder) to the running one
                               and ends, also without a file; a launcher
                               killed with SIGKILL leaves its socket, and the
                               next launcher starts and takes files all the same

BRINKO_SCREENSHOTS names a folder to keep the screenshots in.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))
sys.path.insert(0, here)
from guiDrive import fail, failures, run, wait_for  # noqa: E402
from launcherGui import (LEVEL_LIST, click, game_command_lines, geometry, quiet_home, screenshot,  # noqa: E402
                         start_launcher)

HIGHLIGHT = (0x30, 0x8C, 0xC6)  # the chosen row of a list, in Qt's own style


def launcher_windows(pid):
    """The visible windows of class launcher that belong to process pid, as
    (window, width, height)."""
    found = []
    for window in run("xdotool", "search", "--onlyvisible", "--classname", "^launcher$").split():
        if run("xdotool", "getwindowpid", window).strip() == str(pid):
            _, _, width, height = geometry(window)
            found.append((window, width, height))
    return found


def form_of(pid):
    windows = [w for w, width, height in launcher_windows(pid) if (width, height) == (700, 580)]
    return windows[0] if windows else None


def offer_of(pid):
    """The question "keep a copy?": the launcher's other, smaller window."""
    windows = [w for w, width, height in launcher_windows(pid) if (width, height) != (700, 580)]
    return windows[0] if windows else None


def chosen_row_pixels(form):
    """Pixels of the chosen row's colour in the level list."""
    x, y, width, height = LEVEL_LIST
    raw = subprocess.run(["convert", "png:-", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "rgb:-"],
                         input=screenshot(form), capture_output=True).stdout
    return sum(1 for i in range(0, len(raw) - 2, 3)
               if all(abs(raw[i + k] - HIGHLIGHT[k]) < 12 for k in range(3)))


def keep_screenshot(form, name):
    folder = os.environ.get("BRINKO_SCREENSHOTS")
    if folder:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(screenshot(form))


def environment_of(work):
    """A home of this run's own, and a runtime folder of its own, so that no
    other launcher on this display takes the files."""
    data = os.path.join(work, "data")
    environment = quiet_home(work, data)
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    environment["XDG_RUNTIME_DIR"] = runtime
    return environment, os.path.join(data, "Brinko", "levels")


def stop(launcher, marker):
    if launcher.poll() is None:
        launcher.kill()
    launcher.wait()
    for pid, _ in game_command_lines(marker):
        os.kill(pid, 9)


def test_open(dist, work):
    environment, levels = environment_of(work)
    os.makedirs(levels)
    mine = os.path.join(levels, "mine.peboMap")
    gift = os.path.join(work, "gift.peboMap")
    shutil.copy(os.path.join(dist, "maps", "peboMap2.peboMap"), mine)
    shutil.copy(os.path.join(dist, "maps", "peboMap3.peboMap"), gift)

    launcher = start_launcher(os.path.join(dist, "launcher"), [mine], environment)
    try:
        form = wait_for(lambda: form_of(launcher.pid), 30)
        if not form:
            fail("no launcher window")
            return
        if not wait_for(lambda: game_command_lines(mine), 15):
            fail("`launcher %s` started no game on it" % mine)
        for pid, _ in game_command_lines(mine):
            os.kill(pid, 15)
        wait_for(lambda: not game_command_lines(mine), 10)
        time.sleep(1)
        if offer_of(launcher.pid):
            fail("a level of 我的关卡 was offered to be kept again")
        click(form, (318, 288))  # the tab "关卡"
        if not wait_for(lambda: chosen_row_pixels(form) > 1000, 10):
            fail("the tab 关卡 shows no chosen level (%d pixels)" % chosen_row_pixels(form))
        keep_screenshot(form, "openedMine.png")
    finally:
        stop(launcher, "mine.peboMap")

    launcher = start_launcher(os.path.join(dist, "launcher"), [gift], environment)
    try:
        form = wait_for(lambda: form_of(launcher.pid), 30)
        if not wait_for(lambda: game_command_lines(gift), 15):
            fail("`launcher %s` started no game on it" % gift)
        for pid, _ in game_command_lines(gift):
            os.kill(pid, 15)
        wait_for(lambda: not game_command_lines(gift), 10)
        time.sleep(1)
        offer = wait_for(lambda: offer_of(launcher.pid), 10)
        if not offer:
            fail("no offer to keep a level from elsewhere")
            return
        x, y, width, height = geometry(offer)
        # "保存一份", the left of the two buttons in the box's lower right.
        run("xdotool", "mousemove", "--sync", str(x + width - 140), str(y + height - 20))
        run("xdotool", "mousedown", "1")
        time.sleep(0.15)
        run("xdotool", "mouseup", "1")
        copy = os.path.join(levels, "gift.peboMap")
        if not wait_for(lambda: os.path.exists(copy), 10):
            fail("保存一份 kept no copy in 我的关卡")
        elif open(copy, "rb").read() != open(gift, "rb").read():
            fail("the copy differs from the level")
        if not wait_for(lambda: chosen_row_pixels(form) > 1000, 10):
            fail("the kept copy is not chosen in the tab 关卡")
        keep_screenshot(form, "keptCopy.png")
    finally:
        stop(launcher, "gift.peboMap")


def ended_status(command, environment):
    """The exit status of a launcher that should hand over and end, or None
    when it is still running after 30 s (it is killed then)."""
    try:
        return subprocess.run(command, env=environment, capture_output=True, timeout=30).returncode
    except subprocess.TimeoutExpired:
        return None


def test_handover(dist, work):
    environment, levels = environment_of(work)
    elsewhere = os.path.join(work, "elsewhere")
    os.makedirs(elsewhere)
    second = os.path.join(elsewhere, "second.peboMap")
    shutil.copy(os.path.join(dist, "maps", "peboMap4.peboMap"), second)
    program = os.path.join(dist, "launcher")

    first = start_launcher(program, [], environment)
    try:
        if not wait_for(lambda: form_of(first.pid), 30):
            fail("no launcher window")
            return
        # A relative path from the second launcher's own folder.
        later = subprocess.Popen([program, "second.peboMap"], cwd=elsewhere, env=environment,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            status = later.wait(timeout=30)
        except subprocess.TimeoutExpired:
            later.kill()
            status = None
        if status != 0:
            fail("the second launcher did not end with status 0 (%s): %s" % (status, later.stderr.read()))
        if form_of(later.pid):
            fail("the second launcher showed a window")
        games = wait_for(lambda: game_command_lines(second), 15)
        if not games:
            fail("the running launcher started no game on the handed-over level")
        elif "*%s*" % second not in games[0][1]:
            fail("the handed-over level is not the absolute path: %s" % games[0][1])
        for pid, _ in game_command_lines(second):
            os.kill(pid, 15)

        if ended_status([program], environment) != 0:
            fail("a second launcher without a file did not end with status 0")

        # Killed, the first launcher leaves its socket file behind.
        first.kill()
        first.wait()
        sockets = [n for n in os.listdir(environment["XDG_RUNTIME_DIR"]) if n.startswith("brinko-launcher-")]
        if not any(not n.endswith(".lock") for n in sockets):
            fail("no socket file in the runtime folder: %s" % sockets)
        first = start_launcher(program, [], environment)
        if not wait_for(lambda: form_of(first.pid), 30):
            fail("a killed launcher's socket kept the next one from starting")
            return
        # ... and the new one takes files handed over.
        status = ended_status([program, second], environment)
        if status != 0 or not wait_for(lambda: game_command_lines(second), 15):
            fail("the launcher after a killed one took no file handed over (status %s)" % status)
    finally:
        stop(first, "second.peboMap")


def main():
    tests = {"open": test_open, "handover": test_handover}
    if len(sys.argv) != 3 or sys.argv[1] not in tests:
        print(__doc__)
        return 2
    work = tempfile.mkdtemp(prefix="openingGui.")
    try:
        tests[sys.argv[1]](os.path.abspath(sys.argv[2]), work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
