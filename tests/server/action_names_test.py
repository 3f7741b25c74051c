"""Holds the game's action names and the server's table of actions to each other, so that a name misspelt on either
side fails here, not as a refusal in the middle of a game."""

import collections
import re
import unittest
from pathlib import Path

ROOT = Path(__file__).parents[2]

# Named among the game's constants, but sent by no screen, and so not served.
NEVER_SENT = {"informar_error_pregunta", "modificar_mail"}
# Served, though the game never sends them.
SERVER_ONLY = set()


def code(folder):
    files = sorted(file for file in (ROOT / folder).rglob("*") if file.suffix in (".h", ".cpp"))
    return {file: re.sub(r"//.*", "", file.read_text()) for file in files}


CONSTANTS_FILE = ROOT / "src/core/Constantes.h"
GAME = code("src")
CONSTANTS = re.findall(r"\b(ACCION_\w+)\s*=\s*\"(\w*)\"", GAME.pop(CONSTANTS_FILE))
ELSEWHERE = "\n".join(GAME.values())
# A name given in place of a constant.
IN_PLACE = re.findall(r"(?:nuevaPeticion<\w+>|setAccion)\(\s*\"(\w*)\"|\"accion\",\s*\"(\w*)\"", ELSEWHERE)

ROWS = re.findall(r"^\s*\{\"(\w*)\",\s*(?:Anyone|Player|PlayerOnce|PlayerRelayed|AboutAnyPlayer),",
                  (ROOT / "server/actions/Actions.cpp").read_text(), flags=re.MULTILINE)
SERVED = set(ROWS)


def repeated(names):
    return sorted(name for name, times in collections.Counter(names).items() if times > 1)


class ActionNames(unittest.TestCase):
    named = {name for constant, name in CONSTANTS if re.search(rf"\b{constant}\b", ELSEWHERE)}
    sent = named | {name for pair in IN_PLACE for name in pair if name}

    def test_both_tables_are_read_whole(self):
        self.assertGreater(len(CONSTANTS), 90)
        self.assertGreater(len(ROWS), 90)
        self.assertTrue({"datos_principal", "login"} <= SERVED & self.sent)

    def test_no_name_is_given_twice(self):
        self.assertEqual(repeated(name for _, name in CONSTANTS), [])
        self.assertEqual(repeated(ROWS), [], "a later row of the same name is never reached")

    def test_every_action_that_the_game_sends_is_served(self):
        self.assertEqual(sorted(self.sent - SERVED), [])

    def test_every_served_action_is_one_that_the_game_sends(self):
        self.assertEqual(sorted(SERVED - self.sent - SERVER_ONLY), [])
        self.assertTrue(SERVER_ONLY <= SERVED)

    def test_the_names_sent_by_no_screen_are_those_listed_and_are_not_served(self):
        self.assertEqual({name for _, name in CONSTANTS} - self.sent, NEVER_SENT)
        self.assertEqual(NEVER_SENT & SERVED, set())


if __name__ == "__main__":
    unittest.main()
