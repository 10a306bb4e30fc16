"""res/particle/X.json -> particle/X.plist: the same JSON, checked and with every default filled in."""

from functools import partial
from pathlib import Path

import schema
from pipeline import Job
from schema import Invalid, between, colour, expected, fields, flag, integer, number, pair, picture, several, share

MAX_PARTICLES = 2000

DEFAULTS = {
    "additive": False, "burst": 0, "rate": 0, "warmUp": 0, "life": 1, "area": 0, "radius": 0, "angle": [0, 360],
    "speed": 0, "gravity": 0, "drag": 0, "size": 32, "endScale": 1, "rotation": 0, "spin": 0, "aligned": False,
    "color": "white", "fade": [0, 0.4],
}


def jobs(source):
    palette = source / "art/palette.json"
    for file in sorted(source.glob("particle/*.json")):
        yield Job(file, partial(build, palette), [palette, Path(schema.__file__)])


def build(palette, file):
    emitter = compile_particle(schema.read_json(file), schema.read_palette(palette))
    return {f"particle/{file.stem}.plist": schema.encode(emitter)}


def _range(kind=number):
    def check(value):
        least, most = several(2, kind)(value)
        if least > most:
            raise expected("[least, most]", value)
        return [least, most]

    return check


def compile_particle(source, palette):
    seconds = between(0, 60)
    emitter = fields(DEFAULTS | source, {
        "image": picture, "additive": flag, "burst": between(0, MAX_PARTICLES, integer),
        "rate": between(0, MAX_PARTICLES), "duration": seconds, "warmUp": seconds, "life": _range(between(0.01, 60)),
        "area": pair, "radius": _range(), "angle": _range(), "speed": _range(), "gravity": pair,
        "drag": between(0, 100), "size": _range(between(0, 4096)), "endScale": between(0, 100), "rotation": _range(),
        "spin": _range(), "aligned": flag, "color": colour(palette), "endColor": colour(palette),
        "fade": several(2, share),
    })
    if "image" not in emitter:
        raise Invalid('"image" is missing')
    if not emitter["burst"] and not emitter["rate"]:
        raise Invalid('nothing is emitted without "burst" or "rate"')
    emitter.setdefault("endColor", emitter["color"])
    return emitter
