"""A notification in the real window: a house player moves while the game is minimised, and a click on the desktop's
notification brings the window back with that game's board.

The notification service is slow. The first time, it answers only once the game is quitting, which closes what it
shows then; the notice comes again at the next start, and is answered long after it was asked for, yet its click still
leads to the board. The window brought back by that click goes to the background again when minimised.

The game plays on a server of its own and shows its notifications through a scripted notification service on a bus
of the test's own. It fails, rather than skips, when anything it needs is missing.
Usage: notification_window_test.py GAME_BINARY SERVER_BINARY NOTIFICATION_SERVICE [SCREENSHOT_FOLDER]
"""

import contextlib
import os
import signal
import subprocess
import sys
import tempfile
import threading
import time

from real_window_test import (PATIENCE, Display, Failure, Game, end_cleanly_on_signals, ending_with_this_script, green,
                              need)

# The house takes a free seat at once; the game asks for notices as the player signs in and every 25 s.
NOTICE_PATIENCE = 45.0
# Draws that make the house's first move end on a category square, which brings the player's turn, never a challenge.
SEED = "7"
# How late the service answers the second time: more than a 10 s time limit on the call would have waited for.
SLOW_ANSWER = 11.0
# A window on screen is looked at every frame.
FRAMES_PATIENCE = 5.0


class Lines:
    """The lines that a helper program prints, read as they come."""

    def __init__(self, process, name):
        self.process = process
        self.name = name
        self.lines = []
        self.times = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.times.append(time.monotonic())
            self.lines.append(line.rstrip("\n"))

    def first(self, starting, patience=PATIENCE, index=0):
        """The line of that index among those that start so, and when it came."""
        deadline = time.monotonic() + patience
        while time.monotonic() < deadline:
            found = [number for number, line in enumerate(list(self.lines)) if line.startswith(starting)]
            if len(found) > index:
                return self.lines[found[index]]
            if self.process.poll() is not None:
                break
            time.sleep(0.05)
        raise Failure(f"{self.name} did not print '{starting}' in time; it printed {self.lines}")

    def when(self, line):
        return self.times[self.lines.index(line)]


def start(arguments, name, stdin=subprocess.DEVNULL):
    process = subprocess.Popen(ending_with_this_script(arguments), stdin=stdin, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    return process, Lines(process, name)


def visible(game):
    found = subprocess.run([need("xdotool"), "search", "--onlyvisible", "--name", "^Kwizendor$"], capture_output=True,
                           text=True, env=dict(os.environ, DISPLAY=game.display.name), timeout=PATIENCE)
    return str(game.window) in found.stdout.split()


def wait_for_log(game, text, patience=PATIENCE, times=1):
    deadline = time.monotonic() + patience
    while sum(text in line for line in game.log) < times:
        if game.process.poll() is not None or time.monotonic() > deadline:
            raise Failure(f"the log lacks '{text}'" + (f" {times} times" if times > 1 else ""))
        time.sleep(0.05)


def minimise(game, times=1, patience=PATIENCE):
    subprocess.run([need("xdotool"), "windowunmap", "--sync", str(game.window)], check=True,
                   env=dict(os.environ, DISPLAY=game.display.name), timeout=PATIENCE)
    wait_for_log(game, "Background", patience, times)
    if visible(game):
        raise Failure("the window was not minimised")


def command(service, line):
    service.stdin.write(line + "\n")
    service.stdin.flush()


def turn_shown(said, index):
    """The number of the notification of the player's turn, the index-th shown, and when it was shown."""
    shown = said.first("shown ", NOTICE_PATIENCE, index)
    number, summary, body = shown.split(" ", 1)[1].split("\t")
    if summary != "Kwizendor" or not body.startswith("Your turn against "):
        raise Failure(f"the notification says '{summary}: {body}'")
    return number, said.when(shown)


def stop(helpers):
    """Asks each helper to end, which lets the notification service take its bus and folder with it."""
    for helper in helpers:
        helper.terminate()
    for helper in helpers:
        try:
            helper.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            helper.kill()
            helper.wait()


def play(game_binary, server_binary, service_binary, screenshots):
    display = Display()
    helpers = []
    try:
        with tempfile.TemporaryDirectory() as data:
            try:
                code, said = play_with(game_binary, server_binary, service_binary, screenshots, display, data, helpers)
            finally:
                # Before the folder goes, since the server writes into it.
                stop(helpers)
        if code != 0:
            raise Failure(f"the game ended with code {code}")
        if sum(line.startswith("shown ") for line in said.lines) != 3:
            raise Failure(f"a move was announced other than once a run: {said.lines}")
    finally:
        display.close()


def play_with(game_binary, server_binary, service_binary, screenshots, display, data, helpers):
    service, said = start([service_binary], "the notification service", stdin=subprocess.PIPE)
    helpers.append(service)
    bus = said.first("bus ").split(" ", 1)[1]
    server, told = start([server_binary, "--port", "0", "--realtime-port", "0", "--house-delay", "0",
                          "--seed", SEED, "--db", os.path.join(data, "server.db")], "the server")
    helpers.append(server)
    url = told.first("Game server: ").split(": ", 1)[1]
    rooms = told.first("Live duels:").split()[-1]

    def game_on_this_server():
        return Game(game_binary, display, os.path.join(data, "game"), ["--server", url, "--realtime", rooms],
                    {"DBUS_SESSION_BUS_ADDRESS": bus})

    game = game_on_this_server()
    with ending_with(game):
        game.enter_as_guest()
        start_a_game(game)

        command(service, "hold")
        minimise(game)
        number, _ = turn_shown(said, 0)
        game.process.send_signal(signal.SIGTERM)
        wait_for_log(game, "The notification service has yet to answer")
        command(service, "answer")
        said.first(f"closed {number}")
        if game.process.wait(timeout=PATIENCE) != 0:
            raise Failure(f"the game ended with code {game.process.returncode}")

    game = game_on_this_server()
    with ending_with(game):
        # The notice comes again, as the game starts.
        turn_shown(said, 1)
        game.wait("the main screen", 200, 268, green)
        start_a_game(game)

        command(service, "hold")
        minimise(game)
        number, shown = turn_shown(said, 2)
        time.sleep(max(0.0, shown + SLOW_ANSWER - time.monotonic()))
        command(service, "answer")
        command(service, f"click {number}")
        wait_for_log(game, "irPantallaNotificacion pantalla TABLERO")
        wait_for_log(game, "ForeGround")
        # A game screen offers its wildcard gift when it first opens.
        game.tap_when("the board's wildcard gift", 250, 1040, green)
        game.wait("the board", 250, 1040, lambda rgb: not green(rgb))
        if not visible(game):
            raise Failure("the click did not bring the window back")
        if screenshots:
            display.save(game.window, os.path.join(screenshots, "notification_board.png"))
        minimise(game, times=2, patience=FRAMES_PATIENCE)
        return game.quit(), said


def start_a_game(game):
    """A board game against a random opponent, which the house takes up."""
    game.tap_when("the main screen's new game button", 200, 268, green)
    game.tap_when("the new game's play button", 250, 1195, green)
    wait_for_log(game, "creada bien")
    game.wait("the main screen again", 200, 268, green)


@contextlib.contextmanager
def ending_with(game):
    """Kills the game if the test fails while it runs, and shows the end of its log."""
    try:
        yield
    except BaseException:
        game.process.kill()
        game.process.wait()
        print("\n".join(game.log[-40:]), file=sys.stderr)
        raise


def main():
    end_cleanly_on_signals()
    arguments = sys.argv[1:]
    if len(arguments) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    started = time.monotonic()
    try:
        play(*arguments[:3], arguments[3] if len(arguments) == 4 else None)
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"A notification opened its board in the real window in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
