"""The real game on a disk that fails it, told in a window of the desktop, as someone who started it from a menu sees.

A data folder that cannot be written to, a settings file that cannot be opened, or a data folder that another game
holds: a message box, and only when it is closed does the game end. A damaged settings file: a message box over the
game's window, after which the game goes on afresh, the damaged file kept.
Usage: disk_window_test.py GAME_BINARY [CAPTURE_FOLDER]   the folder gets a picture of each message
"""

import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from real_window_test import PATIENCE, SCREEN, Display, Failure, ending_with_this_script, need


def windows(display):
    """The viewable windows named as the game is, each with its width and height."""
    # xdotool's search does not see SDL's message box, which lives in a process of its own.
    environment = dict(os.environ, DISPLAY=display.name)
    tree = subprocess.run([need("xwininfo"), "-root", "-tree"], capture_output=True, text=True, env=environment,
                          timeout=PATIENCE).stdout
    sizes = {}
    for window, width, height in re.findall(r'(0x[0-9a-f]+) "Kwizendor":.*?\s(\d+)x(\d+)\+', tree):
        state = subprocess.run([need("xwininfo"), "-id", window], capture_output=True, text=True, env=environment,
                               timeout=PATIENCE).stdout
        if "IsViewable" in state:
            sizes[int(window, 16)] = (int(width), int(height))
    return sizes


def message_box(display, process):
    """The game's message box, once it shows: a window of its name, smaller than the game's."""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise Failure(f"the game ended (code {process.returncode}) without a message")
        boxes = [(window, size) for window, size in windows(display).items() if size[1] < 600]
        if boxes:
            # Until it has drawn its text and button.
            time.sleep(0.5)
            return boxes[0]
        time.sleep(0.05)
    raise Failure("no message box showed")


def close_box(display, box):
    subprocess.run([need("xdotool"), "windowfocus", str(box), "key", "Return"],
                   env=dict(os.environ, DISPLAY=display.name), check=True, timeout=PATIENCE)


def start(binary, display, data):
    return subprocess.Popen(ending_with_this_script([binary, "--data-dir", data]), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True,
                            env=dict(os.environ, DISPLAY=display.name, LANG="en_GB.UTF-8", LC_ALL="", LANGUAGE=""))


def capture(display, captures, name):
    """The whole screen, the message with what lies under it."""
    if captures:
        root = subprocess.run([need("xwininfo"), "-root"], capture_output=True, text=True,
                              env=dict(os.environ, DISPLAY=display.name), timeout=PATIENCE).stdout
        window = int(re.search(r"Window id: (0x[0-9a-f]+)", root).group(1), 16)
        width, height = (int(size) for size in SCREEN.split("x")[:2])
        display.save(window, os.path.join(captures, name), width, height)


def refused_start(binary, display, data, captures, picture, said):
    """A message box, and only when it is closed does the game end, having said why."""
    game = start(binary, display, data)
    try:
        box = message_box(display, game)
        capture(display, captures, picture)
        if game.poll() is not None:
            raise Failure("the game ended while its message was on screen")
        close_box(display, box[0])
        code = game.wait(timeout=PATIENCE)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    error = game.stderr.read()
    if code == 0 or said not in error:
        raise Failure(f"the game ended with code {code} and said: {error.strip()}")


def unwritable_folder(binary, display, scratch, captures):
    # Not even root writes below a plain file.
    blocker = os.path.join(scratch, "a-file")
    open(blocker, "w").close()
    refused_start(binary, display, os.path.join(blocker, "data"), captures, "unwritable-folder.png", "cannot write to")


def unopenable_settings(binary, display, scratch, captures):
    # Not even root opens a folder as a database.
    os.makedirs(os.path.join(scratch, "data", "local", "settings.db"))
    refused_start(binary, display, os.path.join(scratch, "data"), captures, "unopenable-settings.png", "cannot open")


def folder_in_use(binary, display, scratch, captures):
    """As when the game is started a second time from the menu."""
    profile = os.path.join(scratch, "data", "local")
    os.makedirs(profile)
    with open(os.path.join(profile, "lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        refused_start(binary, display, os.path.join(scratch, "data"), captures, "folder-in-use.png",
                      "another Kwizendor is using")


def damaged_settings(binary, display, scratch, captures):
    profile = os.path.join(scratch, "data", "local")
    os.makedirs(profile)
    with open(os.path.join(profile, "settings.db"), "w") as damaged:
        damaged.write("This was never a database.")
    game = start(binary, display, os.path.join(scratch, "data"))
    try:
        box = message_box(display, game)
        capture(display, captures, "damaged-settings.png")
        close_box(display, box[0])
        # The game goes on, in its own window.
        deadline = time.monotonic() + PATIENCE
        while any(height < 600 for _, height in windows(display).values()):
            if time.monotonic() > deadline:
                raise Failure("the message box did not close")
            time.sleep(0.05)
        if game.poll() is not None or not windows(display):
            raise Failure("the game did not go on after its message")
        game.terminate()
        code = game.wait(timeout=PATIENCE)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
    if code != 0:
        raise Failure(f"the game ended with code {code}: {game.stderr.read().strip()}")
    if not os.path.exists(os.path.join(profile, "settings.db.damaged")):
        raise Failure("the damaged file was not kept")


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    captures = sys.argv[2] if len(sys.argv) == 3 else None
    display = Display()
    try:
        for case in (unwritable_folder, unopenable_settings, folder_in_use, damaged_settings):
            scratch = tempfile.mkdtemp()
            try:
                case(sys.argv[1], display, scratch, captures)
            finally:
                shutil.rmtree(scratch)
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        display.close()
    print("Every message showed in a window, and the game ended or went on as it should")
    return 0


if __name__ == "__main__":
    sys.exit(main())
