#!/usr/bin/env python3
"""Checks the programs' code against the layers of scripts/layers.txt.

Usage: check-layers.py [ROOT [TABLE]]   (ROOT defaults to the current folder,
TABLE to ROOT/scripts/layers.txt)

Fails (exit 1) with one "FILE:LINE: what" line for every include of a folder
that the including folder may not include, every include of a platform
library's header outside platform/, and every use of a name that only
platform/ may use; the table itself is checked first (a row may only name
folders of rows above it). Exit 2 for a table that cannot be read.
"""

import os
import re
import sys

CODE_SUFFIXES = (".c", ".cc", ".cpp", ".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
ONLY_PLATFORM_INCLUDES = "only platform includes"
ONLY_PLATFORM_USES = "only platform uses"
PLATFORM = "platform"


class TableError(Exception):
    pass


class Row:
    """One layer: its folders ("a/b" or "group/*") and what they may include."""

    def __init__(self, index, line, folders, allowed):
        self.index = index
        self.line = line
        self.folders = folders
        self.allowed = allowed

    def names(self, folder):
        """Whether a folder name on the right side stands for this row."""
        for own in self.folders:
            base = own[:-2] if own.endswith("/*") else own
            if base == folder or base.startswith(folder + "/"):
                return True
        return False


class Table:
    def __init__(self, path):
        self.path = path
        self.rows = []
        self.platform_headers = []
        self.platform_names = []
        self._read()
        self._check_order()

    def _read(self):
        entries = []  # [line, key, values]
        with open(self.path, encoding="utf-8") as table:
            for number, text in enumerate(table, 1):
                text = text.split("#", 1)[0].rstrip()
                if not text.strip():
                    continue
                if text[0].isspace():
                    if not entries:
                        raise TableError(f"{self.path}:{number}: a continued line with no row before it")
                    entries[-1][2].extend(text.split())
                    continue
                if ":" not in text:
                    raise TableError(f"{self.path}:{number}: expected FOLDERS: FOLDERS THEY MAY INCLUDE")
                key, values = text.split(":", 1)
                entries.append([number, key.strip(), values.split()])
        for number, key, values in entries:
            if key == ONLY_PLATFORM_INCLUDES:
                self.platform_headers = values
            elif key == ONLY_PLATFORM_USES:
                self.platform_names = values
            else:
                self.rows.append(Row(len(self.rows), number, key.split(), values))
        if not self.rows:
            raise TableError(f"{self.path}: no layers")

    def _check_order(self):
        for row in self.rows:
            for folder in row.allowed:
                named = [other for other in self.rows if other.names(folder) and other is not row]
                if not named:
                    raise TableError(f"{self.path}:{row.line}: {folder} has no row")
                above = [other for other in named if other.index > row.index]
                if above:
                    raise TableError(
                        f"{self.path}:{row.line}: {' '.join(row.folders)} may include {folder}, "
                        f"which is not below it (line {above[0].line})")

    def roots(self):
        """The top folders of the programs' code."""
        return sorted({own.split("/")[0] for row in self.rows for own in row.folders})

    def unit_of(self, folder):
        """The folder of the table that holds `folder` and its row, or (None, None).
        A row naming the folder itself wins over a "group/*" row; a folder
        without a row of its own belongs to the nearest one above it."""
        parts = folder.split("/")
        for depth in range(len(parts), 0, -1):
            candidate = "/".join(parts[:depth])
            for row in self.rows:
                if candidate in row.folders:
                    return candidate, row
            pattern = "/".join(parts[:depth - 1] + ["*"])
            for row in self.rows:
                if depth > 1 and pattern in row.folders:
                    return candidate, row
        return None, None


# Comments, raw strings, strings and character literals, in the order the
# compiler meets them.
NOT_CODE = re.compile(
    r'//[^\n]*'
    r'|/\*.*?(?:\*/|\Z)'
    r'|(?<![A-Za-z0-9_])R"([^(\s"]*)\(.*?(?:\)\1"|\Z)'
    r'|"(?:\\.|[^"\\\n])*"?'
    r"|'(?:\\.|[^'\\\n])*'?",
    re.DOTALL)


def code_only(text):
    """The text with comments and string and character literals blanked (line
    breaks kept), so names are found only in code."""
    return NOT_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def code_files(root, table):
    for top in table.roots():
        base = os.path.join(root, top)
        for folder, subfolders, files in os.walk(base):
            subfolders.sort()
            for name in sorted(files):
                if name.endswith(CODE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def included_file(root, including, name):
    """The tree's file an include names (beside the including file first, then
    from the root), or None for a header from outside the tree."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    for candidate in (beside, os.path.normpath(name)):
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate.replace(os.sep, "/")
    return None


def check_file(root, table, path, problems):
    folder = os.path.dirname(path)
    unit, row = table.unit_of(folder)
    if row is None:
        problems.append(f"{path}:1: {folder} has no row in the layers' table")
        return
    in_platform = unit == PLATFORM or unit.startswith(PLATFORM + "/")
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        text = source.read()
    lines = text.split("\n")

    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        name = match.group(2).strip()
        if not in_platform and any(name.startswith(h) for h in table.platform_headers):
            problems.append(f'{path}:{number}: includes <{name}>, a platform library header, outside platform/')
            continue
        target = included_file(root, path, name)
        if target is None:
            continue
        target_unit, target_row = table.unit_of(os.path.dirname(target))
        if target_unit == unit:
            continue
        if target_row is None:
            problems.append(f'{path}:{number}: includes "{name}", which is not code of the programs')
        elif target_row is row:
            problems.append(f'{path}:{number}: includes "{name}": {unit} and {target_unit} are one layer '
                            f'and never include each other')
        elif target_row.index > row.index:
            problems.append(f'{path}:{number}: includes "{name}": {target_unit} lies above {unit}')
        elif not any(target_unit == a or target_unit.startswith(a + "/") for a in row.allowed):
            problems.append(f'{path}:{number}: includes "{name}": {unit} may not include {target_unit} '
                            f'({os.path.basename(table.path)} line {row.line})')

    if in_platform or not table.platform_names:
        return
    words = re.compile(r"\b(" + "|".join(re.escape(w) for w in table.platform_names) + r")\b")
    for number, line in enumerate(code_only(text).split("\n"), 1):
        if INCLUDE.match(lines[number - 1]):
            continue
        for word in words.findall(line):
            problems.append(f"{path}:{number}: uses {word}, which only platform/ may use")


def main(argv):
    root = argv[1] if len(argv) > 1 else "."
    table_path = argv[2] if len(argv) > 2 else os.path.join(root, "scripts", "layers.txt")
    try:
        table = Table(table_path)
    except (OSError, TableError) as error:
        print(f"layer table: {error}", file=sys.stderr)
        return 2
    problems = []
    count = 0
    for path in code_files(root, table):
        count += 1
        check_file(root, table, path, problems)
    if problems:
        print("\n".join(problems))
        print(f"{len(problems)} break(s) of the layers in {table_path}")
        return 1
    print(f"{count} files keep the layers of {table_path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
