"""The real game in a real window: start, play as a guest, start a practice game and answer one question.

It runs the built binary on a display of its own and drives it with the mouse, as a person would. It waits for what
the window shows, read from the display pixel by pixel, and fails, rather than skips, when anything it needs is missing.
Usage: real_window_test.py GAME_BINARY
       real_window_test.py --install CMAKE BUILD_FOLDER   installs the build in a new folder, and plays the copy there
"""

import ctypes
import os
import struct
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import zlib

# Every wait is bounded; the whole run takes a few seconds.
PATIENCE = 30.0
SCREEN = "800x1400x24"
# Where the window is watched for standing still, and for how many samples in a row.
PROBES = [(x, y) for x in (100, 360, 620) for y in (60, 300, 640, 980, 1230)]
STILL_SAMPLES = 10


class Failure(Exception):
    pass


def need(program):
    path = shutil.which(program)
    if not path:
        raise Failure(f"{program} is not installed (tools/packages.txt lists it)")
    return path


def ending_with_this_script(command):
    """The command, made to end when this script ends, even when the script is killed and can clean nothing up."""
    return [need("setpriv"), "--pdeathsig", "KILL", *command]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    """The start of Xlib's structure, up to the member read."""
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int)]


class XErrorEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("display", ctypes.c_void_p), ("resourceid", ctypes.c_ulong),
                ("serial", ctypes.c_ulong), ("error_code", ctypes.c_ubyte), ("request_code", ctypes.c_ubyte),
                ("minor_code", ctypes.c_ubyte)]


IS_VIEWABLE = 2
BAD_WINDOW = 3
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(XErrorEvent))
# The codes of the X errors since the last request that looked.
_errors = []


@ERROR_HANDLER
def _remember_error(_display, event):
    _errors.append(event.contents.error_code)
    return 0


class Display:
    """A virtual X server, and what its windows show."""

    def __init__(self):
        reading, writing = os.pipe()
        self.server = subprocess.Popen(
            ending_with_this_script(
                [need("Xvfb"), "-displayfd", str(writing), "-screen", "0", SCREEN, "-nolisten", "tcp"]),
            pass_fds=[writing], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writing)
        with os.fdopen(reading) as numbers:
            number = numbers.readline().strip()
        if not number:
            self.server.kill()
            raise Failure("Xvfb did not start")
        self.name = f":{number}"

        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XGetPixel.restype = ctypes.c_ulong
        self.x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x11.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
        self.x11.XSetErrorHandler.argtypes = [ERROR_HANDLER]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # Xlib's own handler ends the program, which would leave the display and every helper behind.
        self.x11.XSetErrorHandler(_remember_error)
        self.connection = self.x11.XOpenDisplay(self.name.encode())
        if not self.connection:
            self.server.kill()
            self.server.wait()
            raise Failure(f"cannot open the display {self.name}")

    def viewable(self, window):
        """Whether the window is mapped and all its parents too, so that its pixels can be read."""
        attributes = (ctypes.c_byte * 256)()  # XWindowAttributes, of which only map_state is read
        _errors.clear()
        if not self.x11.XGetWindowAttributes(self.connection, window, attributes) or _errors:
            raise Failure("the game's window has gone")
        map_state = ctypes.cast(attributes, ctypes.POINTER(XWindowAttributes)).contents.map_state
        return map_state == IS_VIEWABLE

    def _image(self, window, x, y, width, height):
        """The window's pixels, or None while it is not on the screen."""
        if not self.viewable(window):
            return None
        _errors.clear()
        image = self.x11.XGetImage(self.connection, window, x, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        if image:
            return image
        self.x11.XSync(self.connection, 0)
        if BAD_WINDOW in _errors:
            raise Failure("the game's window has gone")
        return None  # Unmapped between the two calls.

    def colour(self, window, x, y):
        """The (red, green, blue) of one pixel of the window; None while the window is not on the screen."""
        image = self._image(window, x, y, 1, 1)
        if not image:
            return None
        pixel = self.x11.XGetPixel(image, 0, 0)
        self.x11.XDestroyImage(image)
        return (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF

    def save(self, window, path, width=720, height=1280):
        """A PNG of the window, for a person to look at."""
        image = self._image(window, 0, 0, width, height)
        if not image:
            raise Failure("the game's window is not on the screen")
        header = ctypes.cast(image, ctypes.POINTER(XImage)).contents
        data = ctypes.string_at(header.data, header.bytes_per_line * height)
        rows = bytearray()
        for y in range(height):
            line = data[y * header.bytes_per_line:y * header.bytes_per_line + 4 * width]
            rows.append(0)
            for x in range(0, 4 * width, 4):
                rows += bytes((line[x + 2], line[x + 1], line[x]))
        self.x11.XDestroyImage(image)

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
        with open(path, "wb") as picture:
            picture.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                          + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))

    def close(self):
        self.x11.XCloseDisplay(self.connection)
        self.server.terminate()
        self.server.wait()


def green(rgb):
    r, g, b = rgb
    return g > r + 60 and g > b + 40


def red(rgb):
    r, g, b = rgb
    return r > 150 and g < 90 and b < 90


def orange(rgb):
    r, g, b = rgb
    return r > 180 and 60 < g < 150 and b < 60


def purple(rgb):
    r, g, b = rgb
    return b > 150 and r > 60 and g < 100


def cream(rgb):
    return all(channel > 225 for channel in rgb)


def marked(rgb):
    """An answer row once answered: green when right, red when wrong."""
    r, g, b = rgb
    return not cream(rgb) and (g > b + 30 or r > b + 60)


class Game:
    def __init__(self, binary, display, data, arguments=(), environment=None):
        self.display = display
        self.log = []
        self.process = subprocess.Popen(
            ending_with_this_script([binary, "--data-dir", data, "--verbose", *arguments]), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
            env=dict(os.environ, DISPLAY=display.name, LANG="en_GB.UTF-8", LC_ALL="", LANGUAGE="",
                     **(environment or {})))
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        try:
            self.window = self._shown_window()
        except BaseException:
            self.process.kill()
            self.process.wait()
            raise

    def _shown_window(self):
        # The game makes its window hidden and shows it once it is ready: only then can its pixels be read.
        deadline = time.monotonic() + PATIENCE
        while True:
            if self.process.poll() is not None:
                raise Failure(f"the game ended (code {self.process.returncode}) before it opened its window")
            found = subprocess.run([need("xdotool"), "search", "--name", "^Kwizendor$"], capture_output=True,
                                   text=True, env=dict(os.environ, DISPLAY=self.display.name), timeout=PATIENCE)
            for window in map(int, found.stdout.split()):
                try:
                    if self.display.viewable(window):
                        return window
                except Failure:
                    pass  # Gone since the search.
            if time.monotonic() > deadline:
                raise Failure("the game's window did not open")
            time.sleep(0.05)

    def _read(self):
        for line in self.process.stderr:
            self.log.append(line.rstrip("\n"))

    def wait(self, what, x, y, looks):
        """Until the pixel looks so and the window has stood still for a moment, as it does between transitions."""
        deadline = time.monotonic() + PATIENCE
        still = 0
        before = None
        while True:
            if self.process.poll() is not None:
                raise Failure(f"the game ended (code {self.process.returncode}) while waiting for {what}")
            rgb = self.display.colour(self.window, x, y)
            now = [self.display.colour(self.window, px, py) for px, py in PROBES]
            still = still + 1 if rgb is not None and looks(rgb) and now == before else 0
            if still == STILL_SAMPLES:
                return
            before = now
            if time.monotonic() > deadline:
                raise Failure(f"waited in vain for {what}: the pixel at {x},{y} is {rgb}")
            time.sleep(0.03)

    def click(self, x, y):
        subprocess.run([need("xdotool"), "mousemove", "--window", str(self.window), str(x), str(y), "click", "1"],
                       env=dict(os.environ, DISPLAY=self.display.name), check=True, timeout=PATIENCE)

    def tap_when(self, what, x, y, looks):
        self.wait(what, x, y, looks)
        self.click(x, y)

    def enter_as_guest(self):
        """From the first start through the tutorial to the main screen, as a guest."""
        # Coordinates are the window's, which opens at 720 × 1280.
        # The cross at the top turns the tutorial's pages.
        self.tap_when("the welcome's cross", 44, 58, red)
        self.wait("the tutorial's right answer", 200, 500, green)
        self.tap_when("its cross", 44, 58, red)
        self.tap_when("the entry's guest row", 50, 760, orange)
        self.tap_when("the daily gift's button", 260, 1035, green)

    def quit(self):
        """Closing the window ends the game at once and cleanly."""
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise Failure("the game did not end when asked to")


def play(binary):
    display = Display()
    try:
        with tempfile.TemporaryDirectory() as data:
            game = Game(binary, display, data)
            try:
                game.enter_as_guest()
                game.tap_when("the main screen's new game button", 200, 268, green)
                game.wait("the new game's play button", 250, 1195, green)
                game.click(630, 255)
                game.wait("the practice mode chosen", 600, 230, purple)
                game.click(360, 1195)
                game.wait("a question", 600, 740, cream)
                game.wait("its answers to take taps", 600, 580, cream)
                game.click(360, 740)
                game.wait("the answer marked right or wrong", 600, 740, marked)
                code = game.quit()
            except BaseException:
                game.process.kill()
                game.process.wait()
                print("\n".join(game.log[-40:]), file=sys.stderr)
                raise
        if code != 0:
            print("\n".join(game.log[-60:]), file=sys.stderr)
            raise Failure(f"the game ended with code {code}")
        for needed in ("PantallaPrincipal::init", "num preguntas"):
            if not any(needed in line for line in game.log):
                raise Failure(f"the log lacks '{needed}'")
    finally:
        display.close()


def install(cmake, build, prefix):
    """What `cmake --install` lays out, from which the game must run on its own."""
    done = subprocess.run([cmake, "--install", build, "--prefix", prefix], capture_output=True, text=True,
                          timeout=PATIENCE)
    if done.returncode != 0:
        raise Failure(f"cmake --install failed: {done.stderr.strip()}")
    for needed in ("bin/kwizendor", "bin/kwizendor-server", "share/applications/kwizendor.desktop",
                   "share/icons/hicolor/256x256/apps/kwizendor.png", "share/kwizendor/assets"):
        if not os.path.exists(os.path.join(prefix, needed)):
            raise Failure(f"the installation lacks {needed}")
    return os.path.join(prefix, "bin/kwizendor")


def end_cleanly_on_signals():
    """A test stopped from outside still ends what it started and removes its folders."""
    def stop(number, _frame):
        raise Failure(f"stopped by signal {number}")
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(number, stop)


def main():
    end_cleanly_on_signals()
    arguments = sys.argv[1:]
    if len(arguments) not in (1, 3) or (len(arguments) == 3) != (arguments[0] == "--install"):
        print(__doc__, file=sys.stderr)
        return 2
    started = time.monotonic()
    try:
        with tempfile.TemporaryDirectory() as prefix:
            play(install(arguments[1], arguments[2], prefix) if len(arguments) == 3 else arguments[0])
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"Played a question in the real window in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
