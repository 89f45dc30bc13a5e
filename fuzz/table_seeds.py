#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the controller fuzz targets' seeds from the test tables.

Usage: table_seeds.py OUTPUT_DIR

The rows of the calculator, converter, typing and `numbrix-cli` test tables become
inputs of fuzz_calculators (first line the calculator, then one key label per
line) and fuzz_convert_tools (first line the tool, then one action per line),
in OUTPUT_DIR/calculators and OUTPUT_DIR/convert_tools, and every distinct line
(a key label, an action) into the dictionary OUTPUT_DIR/<target>.dict. Taken
from the tables at every run, the seeds follow the tests as they change.
"""

import hashlib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
STRING = r'"((?:[^"\\]|\\.)*)"'
TOOLS = {
    "area", "length", "mass", "volume", "speed", "time", "data", "temperature", "number",
    "currency", "gst", "bmi", "discount",
}
CONVERTER_TOOLS = {
    "AreaController": "area", "LengthController": "length", "MassController": "mass",
    "VolumeController": "volume", "SpeedController": "speed", "TimeController": "time",
    "DataController": "data", "TempController": "temperature", "NumberController": "number",
}


def unescape(literal):
    """The text of a C++ string literal's body (UTF-8 source, simple escapes)."""
    def replace(match):
        escape = match.group(1)
        if escape[0] in "uU":
            return chr(int(escape[1:], 16))
        return {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}.get(escape, escape)
    return re.sub(r"\\(u[0-9a-fA-F]{4}|U[0-9a-fA-F]{8}|.)", replace, literal)


def strings(text):
    return [unescape(s) for s in re.findall(STRING, text)]


def calculator_seeds():
    """KeyCase rows and `keys` command rows: a calculator and its key labels."""
    tables = {
        "tests/app/view/calculator/calculator_controller_test.cpp": "standard",
        "tests/app/view/calculator/scientific_controllers_test.cpp": "scientific",
    }
    for path, kind in tables.items():
        source = (ROOT / path).read_text(encoding="utf-8")
        for keys in re.findall(r"KeyCase\{" + STRING, source):
            yield [kind] + unescape(keys).split()
    source = (ROOT / "tests/cli/keys_test.cpp").read_text(encoding="utf-8")
    for row in re.findall(r"\{\{(\"(?:standard|scientific)\"[^}]*)\}", source):
        labels = strings(row)
        yield [labels[0]] + [label for label in labels[1:] if label != "--"]


def script_actions(script):
    """A converter test script ("from:km 1 2 < row1 +/-") as tool actions."""
    named = {"<": "back", "AC": "clear", "+/-": "sign", "row0": "row:0", "row1": "row:1"}
    actions = []
    for step in script.split():
        if step in named:
            actions.append(named[step])
        elif step.startswith(("from:", "to:")):
            actions.append(step)
        else:
            actions.append("key:" + step)
    return actions


def converter_seeds():
    """Script rows of the converter tests."""
    menu = ROOT / "tests/app/view/menu"
    fixed_tool = {"temp_controller_test.cpp": "temperature",
                  "number_controller_test.cpp": "number"}
    for path in sorted(menu.rglob("*_test.cpp")):
        source = path.read_text(encoding="utf-8")
        for controller, script in re.findall(r"\{\"(\w+Controller)\",\s*" + STRING, source):
            if controller in CONVERTER_TOOLS:
                yield [CONVERTER_TOOLS[controller]] + script_actions(unescape(script))
        tool = fixed_tool.get(path.name)
        if tool:
            for script in re.findall(r"^\s*\{" + STRING + r",", source, re.MULTILINE):
                yield [tool] + script_actions(unescape(script))


def typing_seeds():
    """The typing table's key sequences ("<" is backspace), typed into each of
    its tools."""
    source = (ROOT / "tests/app/kit/typing_rule_test.cpp").read_text(encoding="utf-8")
    for keys in re.findall(r'^\s*\{"([0-9.<]*)", \{', source, re.MULTILINE):
        actions = ["back" if key == "<" else "key:" + key for key in keys]
        for tool in ("length", "number", "currency", "gst", "bmi", "discount"):
            yield [tool] + actions


def cli_convert_seeds():
    """Argument rows of the `numbrix-cli convert` tests, keys("...") spelled out."""
    token = re.compile(r"keys\(" + STRING + r"\)|" + STRING)
    for name in ("convert_converters_test.cpp", "convert_everyday_test.cpp"):
        source = (ROOT / "tests/cli" / name).read_text(encoding="utf-8")
        for row in re.findall(r"\{(?:\{|QStringList\{)(.*?)(?:R\"|\n\s*\}|\},\n)", source, re.DOTALL):
            words = []
            for typed, literal in token.findall(row):
                if typed:
                    words += ["key:" + c for c in unescape(typed)]
                else:
                    words.append(unescape(literal))
            words = [w for w in words if w != "--"]
            if words and words[0] in TOOLS:
                yield words


def dictionary_entry(word):
    """A libFuzzer dictionary line: the word's bytes, escaped where not plain."""
    body = ""
    for byte in word.encode("utf-8"):
        char = chr(byte)
        body += char if 0x20 <= byte < 0x7F and char not in '"\\' else f"\\x{byte:02X}"
    return f'"{body}"'


def write(directory, rows):
    directory.mkdir(parents=True, exist_ok=True)
    words = set()
    count = 0
    for row in rows:
        text = "\n".join(row).encode("utf-8")
        name = hashlib.sha1(text).hexdigest()[:16]
        (directory / ("table-" + name)).write_bytes(text)
        words.update(word for word in row if word)
        count += 1
    dictionary = "".join(dictionary_entry(word) + "\n" for word in sorted(words))
    directory.with_suffix(".dict").write_text(dictionary, encoding="ascii")
    return count


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = Path(sys.argv[1])
    counts = {
        "calculators": write(out / "calculators", calculator_seeds()),
        "convert_tools": write(out / "convert_tools",
                               list(converter_seeds()) + list(typing_seeds()) +
                               list(cli_convert_seeds())),
    }
    for target, count in counts.items():
        print(f"{target}: {count} seeds from the test tables")
        if count == 0:
            print(f"warning: no table rows found for {target}", file=sys.stderr)


if __name__ == "__main__":
    main()
