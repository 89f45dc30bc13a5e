#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the keys of a US, German and French layout type, with real X key
events (XTEST through xdotool, Shift pressed for real), read back over
AT-SPI: on the calculator and on a converter page.

The layout is switched with setxkbmap on the session's private display (it
runs with -noreset, or the server would drop the keymap when setxkbmap
disconnects). Keys are named as the layout has them: on a German layout
"shift+plus" is the key that types "*".

usage: keyboard_layout_test.py QUANTORA [Class.test_name]
"""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_session  # noqa: E402
from atspi_session import AtspiSession  # noqa: E402

QUANTORA = os.environ.get("NUMBRIX_QUANTORA")

# (keys, what the calculator's display then shows as its expression)
CALCULATOR_CASES = {
    "us": [
        # The issue: Shift+8 typed 8 and Shift+= evaluated.
        (["1", "2", "shift+8", "3", "shift+equal", "4"], "12×3+4"),
        (["9", "slash", "3", "minus", "1", "shift+5"], "9÷3-1%"),
        # Parentheses are no keys of the calculator; Shift+3 ("#") is still 3.
        (["7", "shift+9", "shift+0", "shift+3"], "73"),
        # The numeric keypad keeps its meaning.
        (["KP_2", "KP_Multiply", "KP_4", "KP_Divide", "KP_8", "KP_Add", "KP_1"], "2×4÷8+1"),
    ],
    "de": [
        # The issue: "*" (Shift and the plus key) typed "+", "/" (Shift+7) typed 7.
        (["1", "2", "shift+plus", "3", "plus", "4"], "12×3+4"),
        (["8", "shift+7", "2", "minus", "1", "shift+5"], "8÷2-1%"),
        (["5", "shift+8", "shift+9", "shift+3"], "53"),
        (["1", "period", "5"], "1.5"),
    ],
    "fr": [
        # Digits unshifted and shifted; the asterisk key; "=" key shifted is "+".
        (["ampersand", "eacute", "asterisk", "shift+quotedbl", "shift+equal", "apostrophe"],
         "12×3+4"),
        (["shift+ampersand", "shift+eacute", "shift+colon", "shift+agrave", "minus",
          "underscore"], "12÷0-8"),
        # Key 5 unshifted is "(" (no key here); shifted it is 5.
        (["egrave", "parenleft", "shift+parenleft", "shift+semicolon", "ccedilla"], "75.9"),
    ],
}

# (layout, keys, the converter's first row then)
CONVERTER_CASES = [
    ("us", ["1", "shift+8", "shift+3", "period", "5"], "13.5"),
    ("de", ["2", "shift+7", "shift+plus", "4"], "24"),
    ("fr", ["ampersand", "shift+eacute", "minus", "shift+semicolon", "agrave"], "12.0"),
]


def use_layout(layout):
    subprocess.run(["setxkbmap", layout], check=True, timeout=20)


class KeyboardLayouts(unittest.TestCase):
    def test_calculator_types_what_each_layout_means(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.resize(980, 760)  # focuses the window
            for layout, cases in CALCULATOR_CASES.items():
                use_layout(layout)
                session.pump(0.5)  # the program reads the new keymap
                for keys, expression in cases:
                    session.type_keys("Delete")
                    session.find("label", "0")
                    session.type_keys(*keys)
                    session.wait_for(lambda: expression in session.labels(),
                                     f"{layout}: {' '.join(keys)} to show {expression}, "
                                     f"shown: {session.labels()}")
                # Enter on the main block evaluates, and "=" too (Shift+0 on
                # a German layout, its own key on the others).
                session.type_keys("Delete", "4", "minus", "1", "Return")
                session.find("label", "3")
                equals = "shift+0" if layout == "de" else "equal"
                session.type_keys("Delete", "6", "minus", "2", equals)
                session.find("label", "4")
            use_layout("us")

    def test_converter_types_digits_not_operators(self):
        with AtspiSession(QUANTORA) as session:
            session.find("push button", "seven")
            session.resize(980, 760)
            session.press("page tab", "Menu")
            session.press("push button", "Length")
            session.find("push button", "Back")
            for layout, keys, first_row in CONVERTER_CASES:
                use_layout(layout)
                session.pump(0.5)
                session.type_keys("Delete", *keys)
                session.wait_for(lambda: first_row in session.labels(),
                                 f"{layout}: {' '.join(keys)} to type {first_row}, "
                                 f"shown: {session.labels()}")
            use_layout("us")


if __name__ == "__main__":
    QUANTORA = atspi_session.quantora_from_arguments(__doc__)
    atspi_session.main()
