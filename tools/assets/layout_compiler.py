"""Checks layouts and emoji skeletons and compiles them; docs/resources.md describes the sources.

A compiled file is JSON without shorthands: {"root": node, "tracks": [...], "animations": {name: [first, last]}}.
Its lengths are [share of the parent, pixels], because only the client knows the size of a picture or a text.
"""

import collections
import re

from layout_styles import describe, expand
from schema import (Invalid, array, between, colour, expected, fields, flag, inside, integer, number, one_of,
                    pair, picture, several, share, table, text)

PLACES = {
    "top-left": [0, 1], "top": [0.5, 1], "top-right": [1, 1],
    "left": [0, 0.5], "center": [0.5, 0.5], "right": [1, 0.5],
    "bottom-left": [0, 0], "bottom": [0.5, 0], "bottom-right": [1, 0],
}
FONTS = {"text": "font/SourceHanSansCN-Bold.ttf", "number": "font/Helvetica-Black-SemiBold.ttf"}
EASES = ("linear", "in", "out", "inOut", "back", "bounce", "step")
REQUIRED = {"sprite": ["image"], "bar": ["image"], "slider": ["image", "fill", "knob"], "checkbox": ["image", "mark"],
            "particle": ["particle"], "list": ["size"]}
DEFAULTS = {
    "text": {"text": "", "font": "text", "fontSize": 36, "outline": 3, "outlineColor": "ink", "align": "center",
             "valign": "center", "overflow": "visible"},
    "list": {"direction": "vertical", "gravity": "center"},
}

frame = between(0, 100_000, integer)


def length(value):
    if not isinstance(value, str):
        return [0, number(value)]
    match = re.fullmatch(r"(-?\d*\.?\d+)%([+-]\d*\.?\d+)?", value.replace(" ", ""))
    if not match:
        raise expected('a length such as 40, "50%" or "100%-40"', value)
    return [float(match[1]) / 100, float(match[2] or 0)]


def caption(value):
    return str(value) if type(value) is int else text(value)  # So that "$i" can be a whole text.


def place(value):
    return PLACES[one_of(*PLACES)(value)]


def anchor(value):
    return place(value) if isinstance(value, str) else pair(value)


def _in_corner(node):
    return node if "pin" in node else {"pin": "bottom-left"} | node


class Compiler:
    """Compiles one file, gathering the keyframes of its nodes on the way."""

    def __init__(self, palette, image=picture, types=None, cornered=None):
        self._cornered = cornered
        tint, edges, percent = colour(palette), several(4, between(0, 4096)), between(0, 100)
        self._common = {
            "name": text, "tag": integer, "z": integer, "type": text, "size": several(2, length),
            "at": several(2, length), "anchor": anchor, "pin": place, "offset": pair, "scale": pair,
            "rotation": number, "opacity": share, "visible": flag, "children": array, "animate": table,
        }
        self._types = {
            "node": {},
            "sprite": {"image": image, "color": tint, "slice": edges, "additive": flag},
            "text": {"text": caption, "font": lambda name: FONTS[one_of(*FONTS)(name)], "fontSize": between(4, 400, integer),
                     "wrap": flag, "overflow": one_of("visible", "shrink", "clip", "ellipsis"),
                     "color": tint, "outline": between(0, 32), "outlineColor": tint, "shadow": pair,
                     "shadowColor": tint, "lineSpacing": number, "align": one_of("left", "center", "right"),
                     "valign": one_of("top", "center", "bottom")},
            "panel": {"color": tint, "clip": flag, "touch": flag, "swallow": flag},
            "list": {"direction": one_of("vertical", "horizontal"), "gap": number, "padding": edges,
                     "gravity": one_of("start", "center", "end"), "bounce": flag, "scrollBar": flag, "swallow": flag},
            "bar": {"image": image, "slice": edges, "color": tint, "percent": percent},
            "slider": {"image": image, "fill": image, "knob": image, "slice": edges, "inset": number,
                       "percent": between(0, 100, integer)},
            "checkbox": {"image": image, "mark": image, "checked": flag},
            "particle": {"particle": lambda name: f"particle/{text(name)}.plist"},
        }
        self._type = one_of(*(types or self._types))
        self._values = {"move": pair, "rotation": number, "scale": pair, "opacity": share, "color": tint,
                        "visible": flag, "image": image}
        self._names = collections.Counter()
        self._tracks = []

    def compile(self, source, styles, animation):
        """The compiled file; `animation` names the range that covers every keyframe."""
        source = dict(source)
        ranges = table(source.pop("animations", {}))
        styles = styles | table(source.pop("styles", {}))
        for key in ("repeat", "animate"):
            if key in source:
                raise Invalid(f'the root cannot have "{key}": put it on a child')
        root = self._node(_in_corner(expand(source, styles)[0]))

        for track in self._tracks:
            if self._names[track["node"]] > 1:
                raise Invalid(f'"{track["node"]}" is animated, so no other node may have that name')
        last = max((track["keys"][-1][0] for track in self._tracks), default=0)
        with inside("animations"):
            animations = {animation: [0, last]} | fields(ranges, dict.fromkeys(ranges, self._frames))
        return {"root": root, "tracks": self._tracks, "animations": animations}

    def has_node(self, name):
        return name in self._names

    @staticmethod
    def _frames(value):
        first, last = several(2, frame)(array(value))
        if first > last:
            raise expected("[first frame, last frame]", value)
        return [first, last]

    def _node(self, source):
        if self._cornered and source.get("name") == self._cornered:
            source = _in_corner(source)
        implied = next((kind for key, kind in (("image", "sprite"), ("text", "text"), ("particle", "particle"))
                        if key in source), "node")
        with inside("type"):
            kind = self._type(source.get("type", implied))
        node = fields(DEFAULTS.get(kind, {}) | source | {"type": kind}, self._common | self._types[kind])
        for key in REQUIRED.get(kind, []):
            if key not in node:
                raise Invalid(f'a {kind} needs "{key}"')

        pin, offset = node.pop("pin", PLACES["center"]), node.pop("offset", [0, 0])
        node.setdefault("anchor", pin)
        at = node.get("at", [[part, 0] for part in pin])
        node["at"] = [[part, pixels + shift] for (part, pixels), shift in zip(at, offset)]

        if "animate" in node:
            with inside("animate"):
                self._animate(node)
        self._names[node.get("name", "")] += 1

        children = node.pop("children")
        for index, child in enumerate(children):
            with inside(describe(child, index)):
                node.setdefault("children", []).append(self._node(child))
        return node

    def _animate(self, node):
        # A timeline is played on a tree that is already built, and finds its nodes by name.
        node["name"] = node.get("name") or f"#{len(self._tracks)}"
        checkers = {name: lambda keys, value=value: self._keys(keys, value) for name, value in self._values.items()}
        for name, keys in fields(node.pop("animate"), checkers).items():
            if name == "image" and node["type"] != "sprite":
                raise Invalid('only a sprite has an "image" track')
            track = {"node": node["name"], "property": name, "keys": keys}
            if name == "scale":
                x, y = node.get("scale", [1, 1])
                track["keys"] = [[at, [value[0] * x, value[1] * y], ease] for at, value, ease in keys]
            elif name == "rotation":
                track["keys"] = [[at, value + node.get("rotation", 0), ease] for at, value, ease in keys]
            elif name == "move":
                track["origin"] = node["at"]
            self._tracks.append(track)

    @staticmethod
    def _keys(source, value):
        keys = []
        for key in array(source):
            if not isinstance(key, list) or len(key) not in (2, 3):
                raise expected("[frame, value] or [frame, value, ease]", key)
            keys.append([frame(key[0]), value(key[1]), one_of(*EASES)(key[2] if len(key) == 3 else "linear")])
        if not keys or any(earlier[0] >= later[0] for earlier, later in zip(keys, keys[1:])):
            raise expected("keyframes in rising order", source)
        return keys


def compile_layout(name, source, styles, palette):
    detached = name.startswith(("pnl_", "item_"))
    compiler = Compiler(palette, cornered="rootPanel" if detached else None)
    layout = compiler.compile(source, styles, "default")
    if detached and not compiler.has_node("rootPanel"):
        raise Invalid('a panel or list row needs a node named "rootPanel"')
    return layout


def compile_skeleton(name, source, styles, palette):
    """The skeleton and its atlas, which maps the skeleton's picture names to paths."""
    atlas = {}

    def image(value):
        atlas[value] = picture(value) if "/" in text(value) else f"emoji/{name}/{value.removesuffix('.png')}.png"
        return value

    skeleton = Compiler(palette, image, ("node", "sprite")).compile(source, styles, "animation")
    return skeleton, atlas
