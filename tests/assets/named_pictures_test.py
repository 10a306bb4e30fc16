"""Checks that every picture named by a table, layout or particle is in the built folder given as the argument."""

import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
sources = [file for pattern in ("data/*.json", "csb/**/*.csb", "particle/*.plist") for file in root.glob(pattern)]
named = {(file, path) for file in sources for path in re.findall(r'"([\w/]+\.png)"', file.read_text(encoding="utf-8"))}
if not named:
    sys.exit(f"{root} names no picture")
sys.exit("\n".join(f"{file}: no {path}" for file, path in sorted(named) if not (root / path).exists()) or 0)
