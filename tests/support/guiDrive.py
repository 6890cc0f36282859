"""What the Python GUI test scripts share: the failures of a run, a
command's output, and waiting for a condition without a fixed sleep.

A script imports it after putting this folder on its path:
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
    from guiDrive import fail, failures, run, wait_for
"""
import subprocess
import time

failures = []  # every failed check of the run, in order; the script's status is 1 when any


def fail(message):
    print("FAIL:", message)
    failures.append(message)


def run(*command):
    """The command's standard output as text (its status is not looked at)."""
    return subprocess.run(command, capture_output=True, text=True).stdout


def wait_for(condition, seconds):
    """The first true value of condition(), polled every 0.1 s for up to
    `seconds`; else its last value."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    return condition()
