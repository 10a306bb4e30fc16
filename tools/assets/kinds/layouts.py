"""res/layout/X.json -> csb/X.csb, and res/emoji/N.json -> the skeleton and atlas in emoji/N/."""

from functools import partial
from pathlib import Path

from layout_compiler import compile_layout, compile_skeleton
from pipeline import Job
from schema import Invalid, encode, inside, read_json, read_palette

MODULES = [Path(__file__).parent.parent / name for name in ("schema.py", "layout_styles.py", "layout_compiler.py")]
PALETTE = "art/palette.json"


def jobs(source):
    styles = style_files(source)
    depends = [source / PALETTE, *MODULES, *styles]
    for file in sorted(source.glob("layout/**/*.json")):
        if file not in styles:
            yield Job(file, partial(build_layout, source), depends)
    for file in sorted(source.glob("emoji/*.json")):
        yield Job(file, partial(build_skeleton, source), depends)


def style_files(source):
    return sorted(source.glob("layout/styles/*.json"))


def read_styles(source):
    styles = {}
    for file in style_files(source):
        with inside(f"styles/{file.name}"):
            for name, style in read_json(file).items():
                if name in styles:
                    raise Invalid(f'another file also has a style "{name}"')
                styles[name] = style
    return styles


def build_layout(source, file):
    layout = compile_layout(file.stem, read_json(file), read_styles(source), read_palette(source / PALETTE))
    return {f"csb/{file.relative_to(source / 'layout').with_suffix('.csb').as_posix()}": encode(layout)}


def build_skeleton(source, file):
    skeleton, atlas = compile_skeleton(file.stem, read_json(file), read_styles(source), read_palette(source / PALETTE))
    stem = f"emoji/{file.stem}/{file.stem}"
    return {f"{stem}.json": encode(skeleton), f"{stem}.atlas": encode(atlas)}
