"""Lays pictures out side by side, with their names, in one PNG."""

import argparse
import base64
import html
import struct
import subprocess
from pathlib import Path

CAPTION_HEIGHT = 22
GAP = 12


def tile(picture, x, y, cell):
    data = picture.read_bytes()
    width, height = struct.unpack_from(">II", data, 16)
    scale = min(1, cell / max(width, height))
    caption = html.escape(f"{picture.parent.name}/{picture.stem}"[-(cell // 6) :])
    return (
        f'<image x="{x + (cell - width * scale) // 2}" y="{y + (cell - height * scale) // 2}" width="{width * scale}" '
        f'height="{height * scale}" href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
        f'<text x="{x + cell / 2}" y="{y + cell + 14}">{caption}</text>'
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path, help="the PNG to write")
    parser.add_argument("pictures", type=Path, nargs="+", help="PNG files, or folders of them")
    parser.add_argument("--cell", type=int, default=160, help="larger pictures are scaled down to this size")
    parser.add_argument("--columns", type=int, default=10)
    parser.add_argument("--background", default="#2b2760")
    options = parser.parse_args()

    pictures = [file for path in options.pictures for file in (sorted(path.rglob("*.png")) if path.is_dir() else [path])]
    step_x, step_y = options.cell + GAP, options.cell + CAPTION_HEIGHT + GAP
    tiles = "".join(
        tile(picture, GAP + i % options.columns * step_x, GAP + i // options.columns * step_y, options.cell)
        for i, picture in enumerate(pictures)
    )
    width = GAP + min(len(pictures), options.columns) * step_x
    height = GAP + -(-len(pictures) // options.columns) * step_y
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" font-family="Lato" '
        f'font-size="12" text-anchor="middle" fill="#fff">{tiles}</svg>'
    )
    command = ["rsvg-convert", "--unlimited", "--background-color", options.background, "--output", options.sheet]
    subprocess.run(command, input=document.encode(), check=True)


if __name__ == "__main__":
    main()
