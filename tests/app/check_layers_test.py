#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The layer check finds uses that run upwards, and only those, in a small
tree of its own: an include, a QML type, a file named by its address."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(text)


class LayerCheckTest(unittest.TestCase):
    def problems(self, files):
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                write(root, path, text)
            return check_layers.problems_in(root)

    def test_downward_uses_pass(self):
        self.assertEqual(self.problems({
            "core/base.h": "#pragma once\n",
            "kit/Card.qml": "import QtQuick\nItem {}\n",
            "view/tool/tool.cpp": '#include "app/core/base.h"\n',
            "view/tool/ToolScreen.qml": "Card { // a Frame here is only a comment\n}\n",
            "main/Frame.qml": 'ToolScreen { property string s: "Card" }\n',
        }), [])

    def test_upward_include_type_and_address_are_reported(self):
        found = self.problems({
            "core/base.h": '#include "app/view/tool/tool.h"\n',
            "view/tool/tool.h": "class Tool : public QObject {\n    Q_OBJECT\n    QML_ELEMENT\n};\n",
            "kit/Card.qml": "Item { Tool {} }\n",
            "view/tool/ToolScreen.qml": "Item { Frame {} }\n",
            "view/tool/loader.cpp": 'auto url = "qrc:/qt/qml/Numbrix/main/Frame.qml";\n',
            "main/Frame.qml": "Item {}\n",
        })
        self.assertEqual(len(found), 4, found)
        self.assertIn("core/base.h (core) uses view/tool/tool.h (features) by #include", found)
        self.assertIn("kit/Card.qml (kit) uses view/tool/tool.h (features) by type Tool", found)
        self.assertTrue(any("view/tool/loader.cpp" in p and "address" in p for p in found))

    def test_a_folder_without_a_layer_is_reported(self):
        found = self.problems({"extras/thing.h": "#pragma once\n"})
        self.assertEqual(len(found), 1)
        self.assertIn("has no layer", found[0])


if __name__ == "__main__":
    unittest.main()
