"""res/art/X.svg, a Jinja template -> X.png, or the pictures that it declares."""

import re
import subprocess
from functools import cache, partial
from pathlib import Path

from pipeline import BuildError, Job

TEMPLATE_MODULE = Path(__file__).parent.parent / "svg_template.py"
IMPORTED_TEMPLATE = re.compile(r"""\{%-?\s*(?:import|from|include)\s+["']([^"']+)["']""")


def jobs(source):
    root = source / "art"
    for svg in sorted(root.rglob("*.svg")):
        yield Job(svg, partial(draw, root), [root / "palette.json", TEMPLATE_MODULE, *imports(root, svg)])


@cache
def imports(root, template):
    """The templates that `template` uses, directly or through others."""
    names = IMPORTED_TEMPLATE.findall(template.read_text(encoding="utf-8")) if template.exists() else []
    return [path for name in names for path in (root / name, *imports(root, root / name))]


def draw(root, svg):
    import svg_template  # Jinja is slow to import, and most runs have nothing to draw.

    return {path: rasterise(path, text) for path, text in svg_template.expand(root, svg).items()}


def rasterise(path, text):
    result = subprocess.run(["rsvg-convert"], input=text.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise BuildError(f"{path}: {result.stderr.decode().strip()}")
    return result.stdout
