#!/usr/bin/env python3
"""Real editor processes under X, driven with xdotool (needs DISPLAY,
xdotool and ImageMagick's import).

  editorGui.py two   DIST   two editors: whatever a second editor does
                            (starts, declines recovery, saves, closes, is
                            killed), the first one's backup survives, and
                            after the first is killed its work is recovered
  editorGui.py term  DIST   SIGTERM leaves the unsaved work as a backup and
                            removes the test-play folder; a killed editor's
                            folder is removed by the next start
  editorGui.py here  DIST CLOSER
                            the map scrolled right with the wheel, Shift+F5
                            plays from the column in view: the game shows
                            the level from there; closed (CLOSER sends the
                            window manager's close), the level is unchanged
  editorGui.py search DIST  F6 on a shipped level: the run found is drawn
                            over the map (the screenshot is kept beside DIST)
  editorGui.py language DIST
                            under LANG=en_US.UTF-8 the window's title, the
                            help page reached through the Help menu and the
                            open dialog are English, under zh_CN.UTF-8
                            Chinese (screenshots kept beside DIST)

Every editor runs with XDG_DATA_HOME and XDG_CONFIG_HOME in a temporary
folder, never the real home. The window lies at (0, 0) without a window
manager; MAP_POINT is inside its map.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from guiDrive import fail, failures, run, wait_for  # noqa: E402

MAP_POINT = (400, 400)
started = []  # every editor process, ended at the end whatever happened


class Home:
    """A data and a config folder of its own, with the help page seen."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="editorGui-")
        self.env = dict(os.environ, XDG_DATA_HOME=self.root + "/data", XDG_CONFIG_HOME=self.root + "/config")
        os.makedirs(self.root + "/config/Brinko")
        with open(self.root + "/config/Brinko/editor.conf", "w") as settings:
            settings.write("[General]\nhelpShown=true\n")
        self.backups = self.root + "/data/Brinko/backups"

    def backup_files(self):
        if not os.path.isdir(self.backups):
            return []
        return sorted(self.backups + "/" + n for n in os.listdir(self.backups) if n.endswith(".peboBackup"))

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Editor:
    def __init__(self, home, dist, *arguments):
        self.process = subprocess.Popen([dist + "/editor", *arguments], env=home.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(self.process)
        if not wait_for(lambda: self.windows(), 20):
            fail("the editor's window did not appear")

    def windows(self):
        return run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)).split()

    def wait_windows(self, count, seconds=10):
        return wait_for(lambda: len(self.windows()) == count, seconds)

    def focus(self):
        windows = self.windows()
        if windows:
            run("xdotool", "mousemove", str(MAP_POINT[0]), str(MAP_POINT[1]))
            run("xdotool", "windowfocus", "--sync", windows[-1])
            time.sleep(0.2)

    def key(self, *keys):
        self.focus()
        for k in keys:
            run("xdotool", "key", k)
            time.sleep(0.15)

    def type(self, text):
        self.focus()
        run("xdotool", "type", "--delay", "20", text)

    def click_map(self):
        self.focus()
        run("xdotool", "mousemove", str(MAP_POINT[0]), str(MAP_POINT[1]), "mousedown", "1")
        time.sleep(0.15)
        run("xdotool", "mouseup", "1")

    def save_as(self, path):
        """Ctrl+S on work without a place: the save dialog, a typed name."""
        self.key("ctrl+s")
        if not self.wait_windows(2):
            fail("no save dialog")
            return
        time.sleep(0.5)
        self.key("ctrl+a")
        self.type(path)
        for _ in range(3):
            if os.path.exists(path):
                break
            self.key("Return")
            time.sleep(0.5)

    def kill(self, signal_number=signal.SIGKILL):
        self.process.send_signal(signal_number)
        self.process.wait(10)

    def close(self):
        self.key("ctrl+q")
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            fail("the editor did not close")
            self.kill()


def level_text(backup):
    return backup.split(b"\n", 2)[2]  # after the header and the path line


def recover_newest_of(home, dist, wanted, saved_path):
    """Starts an editor that offers the orphans, picks `wanted` in the list
    (sorted newest first, as the editor sorts them) and saves it."""
    order = sorted(home.backup_files(), key=lambda p: os.stat(p).st_mtime_ns, reverse=True)
    editor = Editor(home, dist)
    if not editor.wait_windows(2):
        fail("no recovery list offered")
        editor.kill()
        return None
    shot = os.path.join(os.path.dirname(dist), "editorRecoveryList.png")
    run("import", "-window", "root", shot)
    editor.key(*(["Down"] * order.index(wanted)), "Return")
    if not editor.wait_windows(1):
        fail("the recovery list stayed open")
    editor.save_as(saved_path)
    editor.close()
    return saved_path


def two_editors(dist):
    for action in ("starts", "declines recovery", "saves", "closes", "is killed"):
        failed_before = len(failures)
        home = Home()
        if action == "declines recovery":
            # An orphan from an editor killed earlier, so that there is
            # something to decline; the first editor declines it too.
            orphan = Editor(home, dist)
            orphan.click_map()
            wait_for(lambda: home.backup_files(), 5)
            orphan.kill()
        a = Editor(home, dist)
        if action == "declines recovery":
            if not a.wait_windows(2):
                fail("%s: the orphan was not offered to A" % action)
            a.key("Escape")
            a.wait_windows(1)
        before = set(home.backup_files())
        a.click_map()
        new = wait_for(lambda: set(home.backup_files()) - before, 5)
        if not new:
            fail("%s: A wrote no backup" % action)
            a.kill()
            home.remove()
            continue
        a_backup = new.pop()
        with open(a_backup, "rb") as f:
            a_bytes = f.read()

        b = Editor(home, dist)
        time.sleep(1.5)
        if action == "declines recovery":
            if len(b.windows()) != 2:
                fail("%s: B offered nothing" % action)
            b.key("Escape")
            b.wait_windows(1)
        elif len(b.windows()) != 1:
            fail("%s: B offered A's live work for recovery" % action)
            b.key("Escape")
        if action == "saves":
            b.click_map()
            b.save_as(home.root + "/b.peboMap")
            if not os.path.exists(home.root + "/b.peboMap"):
                fail("%s: B did not save" % action)
        if action == "is killed":
            b.click_map()
            wait_for(lambda: len(home.backup_files()) >= 2, 5)
            b.kill()
        else:
            b.close()

        if not os.path.exists(a_backup):
            fail("%s: A's backup is gone" % action)
            a.kill()
            home.remove()
            continue
        with open(a_backup, "rb") as f:
            if f.read() != a_bytes:
                fail("%s: A's backup was changed" % action)
        a.kill()
        saved = recover_newest_of(home, dist, a_backup, home.root + "/recovered.peboMap")
        if saved and os.path.exists(saved):
            with open(saved, "rb") as f:
                if f.read() != level_text(a_bytes):
                    fail("%s: the recovered level is not A's work" % action)
        else:
            fail("%s: A's work was not recovered and saved" % action)
        if len(failures) == failed_before:
            print("ok:", action)
        home.remove()


def terminated(dist):
    home = Home()
    editor = Editor(home, dist)
    pid = editor.process.pid
    folders = lambda: [n for n in os.listdir(tempfile.gettempdir()) if n.startswith("brinkoEditor-%d-" % pid)]
    if not folders():
        fail("no test-play folder of the editor's own")
    editor.click_map()
    editor.kill(signal.SIGTERM)
    if len(home.backup_files()) != 1:
        fail("SIGTERM left %d backups, not 1" % len(home.backup_files()))
    if folders():
        fail("SIGTERM left the test-play folder")

    killed = Editor(home, dist)
    killed.key("Escape")  # the orphan just made is offered; kept for later
    killed_pid = killed.process.pid
    killed.kill()
    left = [n for n in os.listdir(tempfile.gettempdir()) if n.startswith("brinkoEditor-%d-" % killed_pid)]
    if not left:
        fail("the killed editor left no folder to test with")
    later = Editor(home, dist)
    later.key("Escape")
    gone = [n for n in left if not os.path.exists(os.path.join(tempfile.gettempdir(), n))]
    if gone != left:
        fail("the next start did not remove a killed editor's test-play folder")
    later.close()
    home.remove()
    print("ok: terminated")


# The level for playing from a column: ground, a marker of ground cells
# floating in column 38, walkers in columns 10 and 60.
MARKER_COLUMN = 38
MARKER_ROWS = range(5, 10)


def marked_level(path):
    rows = [["0"] * 181 for _ in range(15)]
    for c in range(181):
        rows[13][c] = rows[14][c] = "0" if c in (4, 5) else "4"  # a pit keeps the walkers from the start
    for r in MARKER_ROWS:
        rows[r][MARKER_COLUMN] = "4"
    with open(path, "w") as f:
        f.write("".join("".join(r) for r in rows) + "Here#2*0,320,384,%0,1920,384,%\n")


def differing_pixels(picture, a, b):
    """Pixels that differ between the 32 x 32 cells at a and b (column, row)."""
    crops = []
    for n, (column, row) in enumerate((a, b)):
        crops.append("%s.cell%d.png" % (picture, n))
        run("convert", picture, "-crop", "32x32+%d+%d" % (column * 32, row * 32), "+repage", crops[-1])
    result = subprocess.run(["compare", "-metric", "AE", *crops, "null:"], capture_output=True, text=True)
    for crop in crops:
        os.remove(crop)
    try:
        return int(float(result.stderr.split()[0]))
    except (IndexError, ValueError):
        return -1


def frame_count(path):
    try:
        with open(path) as f:
            return int(f.read().strip() or 0)
    except (OSError, ValueError):
        return 0


def play_from_here(dist, closer):
    home = Home()
    level = home.root + "/here.peboMap"
    marked_level(level)
    with open(level, "rb") as f:
        level_bytes = f.read()
    # The game test play starts inherits the editor's environment: it counts
    # its frames there, so the picture is taken once it has drawn some.
    frames = home.root + "/frames"
    home.env["BRINKO_FRAME_COUNTER"] = frames
    editor = Editor(home, dist, level)
    editor.focus()
    # Zoom 2, 120 pixels a notch: 16 notches put column 30 at the view's left edge.
    view_column = 30
    for _ in range(16):
        run("xdotool", "click", "5")
        time.sleep(0.05)
    editor.key("shift+F5")
    game = wait_for(lambda: run("xdotool", "search", "--class", "ZANTORPEBOEDITOR0").split(), 20)
    if not game:
        fail("Shift+F5 started no game")
        editor.kill()
        home.remove()
        return
    if not wait_for(lambda: frame_count(frames) >= 30, 30):
        fail("the game started by test play ran only %d frames" % frame_count(frames))
    shot = os.path.join(os.path.dirname(dist), "editorPlayFromHere.png")
    run("import", "-window", game[0], shot)
    # The marker stands where the game draws column MARKER_COLUMN - view_column:
    # its cells are drawn like the ground below them, unlike the sky beside.
    column = MARKER_COLUMN - view_column
    if differing_pixels(shot, (column, MARKER_ROWS[2]), (column, 13)) != 0:
        fail("the game does not show the marker in column %d: it did not start at column %d" % (column, view_column))
    if differing_pixels(shot, (column + 3, MARKER_ROWS[2]), (column, 13)) <= 0:
        fail("the sky beside the marker looks like ground: the picture says nothing")

    run(closer, "ZANTORPEBOEDITOR0")
    if not wait_for(lambda: not run("xdotool", "search", "--class", "ZANTORPEBOEDITOR0").split(), 10):
        fail("the game did not close")
    title = run("xdotool", "getwindowname", editor.windows()[-1]) if editor.windows() else ""
    if not title.startswith("here.peboMap") or "*" in title:
        fail("the editor's title is %r: the document is not the unmodified level" % title.strip())
    with open(level, "rb") as f:
        if f.read() != level_bytes:
            fail("the level file was changed")
    if home.backup_files():
        fail("playing from here left a backup of unsaved work")
    editor.close()
    home.remove()
    if not failures:
        print("ok: play from here")


PATH_COLOUR = "rgb(40,220,60)"  # a found run's path over the map


def path_pixels(window, picture):
    """Pixels of the found path's colour in a screenshot of the window."""
    run("import", "-window", window, picture)
    count = run("convert", picture, "-fill", "black", "+opaque", PATH_COLOUR, "-fill", "white",
                "-opaque", PATH_COLOUR, "-format", "%[fx:round(mean*w*h)]", "info:")
    try:
        return int(count)
    except ValueError:
        return -1


def search_drawn(dist):
    """F6 on a shipped level: the search runs behind the window and its run
    is drawn over the map."""
    home = Home()
    level = home.root + "/search.peboMap"
    shutil.copyfile(dist + "/maps/peboMap1.peboMap", level)
    editor = Editor(home, dist, level)
    window = editor.windows()[-1] if editor.windows() else None
    shot = os.path.join(os.path.dirname(dist), "editorSearchDrawn.png")
    if window:
        before = path_pixels(window, shot)
        if before != 0:
            fail("%d pixels of the path's colour before any search: the check says nothing" % before)
        editor.key("F6")
        drawn = wait_for(lambda: path_pixels(window, shot) > 300, 60)
        if not drawn:
            fail("F6 drew no path over the map (%d pixels of its colour)" % path_pixels(window, shot))
    editor.close()
    home.remove()
    if not failures:
        print("ok: the search's path is drawn")


# What each locale must show: the window's title, the help page's title,
# the open dialog's title.
LANGUAGES = [
    ("en_US.UTF-8", "Untitled - Brinko Level Editor", "How to Use the Editor", "Open Level"),
    ("zh_CN.UTF-8", "未命名 - Brinko 关卡编辑器", "使用说明", "打开关卡"),
]


def window_names(editor):
    return [run("xdotool", "getwindowname", w).strip() for w in editor.windows()]


def wait_window_named(editor, name, seconds=10):
    return wait_for(lambda: name in window_names(editor), seconds)


def languages(dist):
    """The editor speaks the locale's language: English for en_US, Chinese
    for zh_CN, from the same program."""
    for locale, title, help_title, open_title in LANGUAGES:
        home = Home()
        home.env.pop("LC_ALL", None)
        home.env.pop("LC_MESSAGES", None)
        home.env["LANG"] = locale
        editor = Editor(home, dist)
        if not wait_window_named(editor, title):
            fail("%s: the window is called %s, not %r" % (locale, window_names(editor), title))
        # The Help menu (Alt+H in both languages), its first entry: the help page.
        editor.key("alt+h", "Return")
        if not wait_window_named(editor, help_title):
            fail("%s: the Help menu's first entry showed %s, not %r" % (locale, window_names(editor), help_title))
        else:
            run("import", "-window", "root", os.path.join(os.path.dirname(dist), "editorHelp-%s.png" % locale[:2]))
        editor.key("Escape")
        if not editor.wait_windows(1):
            fail("%s: the help page did not close" % locale)
        editor.key("ctrl+o")
        if not wait_window_named(editor, open_title):
            fail("%s: Ctrl+O showed %s, not %r" % (locale, window_names(editor), open_title))
        editor.key("Escape")
        editor.wait_windows(1)
        run("import", "-window", "root", os.path.join(os.path.dirname(dist), "editorWindow-%s.png" % locale[:2]))
        editor.close()
        home.remove()
    if not failures:
        print("ok: English under en_US, Chinese under zh_CN")


def main():
    case, dist = sys.argv[1], sys.argv[2]
    try:
        if case == "here":
            play_from_here(dist, sys.argv[3])
        else:
            {"two": two_editors, "term": terminated, "search": search_drawn, "language": languages}[case](dist)
    finally:
        for process in started:
            if process.poll() is None:
                process.kill()
                process.wait()
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
