#!/usr/bin/env python3
"""The layer check on scratch copies of the programs' code: the copy as it
stands keeps the layers, and each planted break fails the check with one
message naming the file and line.

Usage: check_layers_test.py SOURCE_DIR
"""

import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(SOURCE, "scripts", "check-layers.py")
TABLE = os.path.join("scripts", "layers.txt")

_spec = importlib.util.spec_from_file_location("check_layers", CHECK)
check_layers = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(check_layers)

ACTIVITY_HEADER = {"words/alpha/alpha.h": "#pragma once\n"}

# name, files planted (path: text), table edit (old, new) or None,
# expected exit code, the start of the one message expected (None: none).
CASES = [
    ("one activity includes another",
     {**ACTIVITY_HEADER, "words/beta/beta.cpp": '#include "words/beta/beta.h"\n#include "words/alpha/alpha.h"\n',
      "words/beta/beta.h": "#pragma once\n"},
     None, 1, "words/beta/beta.cpp:2: "),
    ("an activity includes the sign-in screen",
     {"players/signin/planted.h": "#pragma once\n",
      "painting/easel/easel.cpp": '\n#include "players/signin/planted.h"\n'},
     None, 1, "painting/easel/easel.cpp:2: "),
    ("an activity includes the sign-in screen's list",
     {"players/list/planted.h": "#pragma once\n", "players/hub/hub.cpp": '#include "players/list/planted.h"\n'},
     None, 1, "players/hub/hub.cpp:1: "),
    ("a lower folder includes a higher one",
     {"shell/game/planted.h": "#pragma once\n",
      "display/raster/planted.cpp": '// Drawing.\n\n#include "shell/game/planted.h"\n'},
     None, 1, "display/raster/planted.cpp:3: "),
    ("a folder includes one beside it in its layer",
     {"objects/guides/planted.h": "#pragma once\n", "objects/anim/planted.cpp": '#include "objects/guides/planted.h"\n'},
     None, 1, "objects/anim/planted.cpp:1: "),
    ("a folder below the program includes an activity",
     {**ACTIVITY_HEADER, "shell/game/planted.cpp": '#include <string>\n#include "words/alpha/alpha.h"\n'},
     None, 1, "shell/game/planted.cpp:2: "),
    ("the programs' code includes a tool's",
     {"tests/planted.h": "#pragma once\n", "common/planted.cpp": '#include "tests/planted.h"\n'},
     None, 1, "common/planted.cpp:1: "),
    ("getenv outside platform",
     {"common/planted.cpp": '#include <cstdlib>\n\nconst char* Home() { return std::getenv("HOME"); }\n'},
     None, 1, "common/planted.cpp:3: uses getenv"),
    ("a file stream outside platform",
     {"media/sound/planted.cpp": '#include <fstream>\n\nvoid Save() {\n  std::ofstream out("x.txt");\n}\n'},
     None, 1, "media/sound/planted.cpp:4: uses ofstream"),
    ("a platform library header outside platform",
     {"media/sound/planted.cpp": '#include <string>\n#include <SDL2/SDL.h>\n'},
     None, 1, "media/sound/planted.cpp:2: includes <SDL2/SDL.h>"),
    ("a folder with no row",
     {"display/fonts/font.cpp": "int kFont = 1;\n"},
     None, 1, "display/fonts/font.cpp:1: "),
    ("a row naming a folder above it",
     {}, ("display/raster:             display/jpeg platform", "display/raster:             display/jpeg shell platform"),
     2, "layer table: "),
    # What the layers allow.
    ("names in comments and strings",
     {"common/planted.cpp": '// Not getenv: the run options.\nconst char* kName = "fopen";\n/* std::ifstream\n*/\n'},
     None, 0, None),
    ("the program includes an activity",
     {**ACTIVITY_HEADER, "shell/program/planted.cpp": '#include "words/alpha/alpha.h"\n'},
     None, 0, None),
    ("an activity includes the services and its own subfolder",
     {"words/alpha/parts/part.h": "#pragma once\n",
      "words/alpha/alpha.cpp": '#include "words/alpha/parts/part.h"\n#include "shell/game/planted.h"\n'
                               '#include "players/record/planted.h"\n#include "common/paths/planted.h"\n',
      "shell/game/planted.h": "#pragma once\n", "players/record/planted.h": "#pragma once\n",
      "common/paths/planted.h": "#pragma once\n"},
     None, 0, None),
    ("platform reads the environment",
     {"platform/planted.cpp": '#include <SDL2/SDL.h>\nconst char* Home() { return std::getenv("HOME"); }\n'},
     None, 0, None),
]


def copy_code(destination):
    """The code folders of the table's rows and the table, nothing else."""
    table = check_layers.Table(os.path.join(SOURCE, TABLE))
    for top in table.roots():
        if not os.path.isdir(os.path.join(SOURCE, top)):
            continue
        shutil.copytree(os.path.join(SOURCE, top), os.path.join(destination, top),
                        ignore=lambda folder, names: [n for n in names
                                                      if os.path.isfile(os.path.join(folder, n))
                                                      and not n.endswith(check_layers.CODE_SUFFIXES)])
    os.makedirs(os.path.join(destination, "scripts"))
    shutil.copy(os.path.join(SOURCE, TABLE), os.path.join(destination, TABLE))


def run_check(root):
    done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, check=False)
    return done.returncode, done.stdout + done.stderr


class LayerCheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="layers-")
        cls.tree = os.path.join(cls.scratch, "tree")
        copy_code(cls.tree)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_the_copied_tree_keeps_the_layers(self):
        code, output = run_check(self.tree)
        self.assertEqual(code, 0, output)

    def test_each_planted_case(self):
        for name, planted, table_edit, expected_code, expected_message in CASES:
            with self.subTest(name):
                # The planted files beside the table alone: a break must be
                # found and named whatever else the tree holds, and a copy of
                # the whole tree per case would cost a minute.
                root = os.path.join(self.scratch, name.replace(" ", "-").replace("'", ""))
                os.makedirs(os.path.join(root, "scripts"))
                shutil.copy(os.path.join(self.tree, TABLE), os.path.join(root, TABLE))
                for path, text in planted.items():
                    os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                    with open(os.path.join(root, path), "w", encoding="utf-8") as planted_file:
                        planted_file.write(text)
                if table_edit:
                    with open(os.path.join(root, TABLE), encoding="utf-8") as table:
                        text = table.read()
                    self.assertIn(table_edit[0], text)
                    with open(os.path.join(root, TABLE), "w", encoding="utf-8") as table:
                        table.write(text.replace(table_edit[0], table_edit[1]))
                code, output = run_check(root)
                self.assertEqual(code, expected_code, output)
                if expected_message is not None:
                    messages = [line for line in output.splitlines() if ": " in line and "break(s)" not in line]
                    self.assertEqual(len(messages), 1, output)
                    self.assertTrue(messages[0].startswith(expected_message), output)
                shutil.rmtree(root)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
