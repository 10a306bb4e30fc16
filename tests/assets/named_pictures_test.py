"""Checks that every picture and effect that a resource names is in the built folder given as the argument."""

import json
import re
import sys
from pathlib import Path

NAMING_FILES = ("data/*.json", "csb/**/*.csb", "particle/*.plist", "emoji/*/*.atlas")
EFFECT_COLUMNS = {
    **dict.fromkeys(("csbEffect", "statusEffect", "selfEffect", "skillEffect"), "csb/effect/{}.csb"),
    "particle": "particle/{}.plist",
}


def paths_in(file):
    text = file.read_text(encoding="utf-8")
    yield from re.findall(r'"([\w/]+\.(?:png|plist))"', text)
    if file.parent.name != "data":
        return
    for column, path in EFFECT_COLUMNS.items():
        for value in re.findall(rf'"{column}":\s*(\[.*?\]|".*?")', text, re.DOTALL):
            names = json.loads(value)
            yield from map(path.format, names if isinstance(names, list) else [names])


root = Path(sys.argv[1])
sources = [file for pattern in NAMING_FILES for file in root.glob(pattern)]
named = {(file, path) for file in sources for path in paths_in(file)}
if not named:
    sys.exit(f"{root} names no picture")
sys.exit("\n".join(f"{file}: no {path}" for file, path in sorted(named) if not (root / path).exists()) or 0)
