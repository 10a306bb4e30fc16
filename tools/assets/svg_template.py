"""Expands an art template into SVG documents, and holds the functions that templates may call."""

import json
import math
import random
import re
import traceback

import jinja2

from pipeline import BuildError


def mix(first, second, amount=0.5):
    """The colour `amount` of the way from `first` to `second`, all as #rrggbb."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]), strict=True)
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def light(colour, amount=0.3):
    return mix(colour, "#ffffff", amount)


def dark(colour, amount=0.3):
    """Shades towards indigo: mixing with black makes warm colours muddy."""
    return mix(colour, "#1c1040", amount)


def polar(radius, degrees):
    """The point "x,y" at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return f"{radius * math.sin(angle):.2f},{-radius * math.cos(angle):.2f}"


def star_points(count, outer, inner):
    return " ".join(polar(inner if i % 2 else outer, i * 180 / count) for i in range(2 * count))


class Sheet:
    """Collects the pictures of one source and the definitions (gradients, filters, clips) that they refer to."""

    def __init__(self):
        self.pictures = {}
        self._definitions = {}

    def picture(self, path, width, height, centred=False, caller=None):
        if path in self.pictures:
            raise BuildError(f"{path} is drawn twice")
        origin = f"{-width / 2} {-height / 2}" if centred else "0 0"
        self.pictures[path] = self.with_definitions(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{origin} {width} {height}" stroke-linejoin="round" stroke-linecap="round">{caller()}</svg>'
        )
        return ""

    def with_definitions(self, document):
        definitions = "".join(self._used_definitions(document, {}).values())
        return f"<defs>{definitions}</defs></svg>".join(document.rsplit("</svg>", 1))

    def define(self, tag, attributes, content):
        """Returns the id of the element, which is added to every picture that mentions the id."""
        name = f"ref{len(self._definitions)}"
        self._definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
        return name

    def linear(self, *stops, x1=0, y1=0, x2=0, y2=1):
        return self._gradient("linearGradient", f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"', stops)

    def radial(self, *stops, cx=0.5, cy=0.5, r=0.5):
        return self._gradient("radialGradient", f'cx="{cx}" cy="{cy}" r="{r}"', stops)

    def blur(self, radius):
        region = 'x="-100%" y="-100%" width="300%" height="300%"'
        return self._url("filter", region, f'<feGaussianBlur stdDeviation="{radius}"/>')

    def clip(self, shapes):
        return self._url("clipPath", "", shapes)

    def _gradient(self, tag, attributes, stops):
        """A stop is a colour (#rrggbb or #rrggbbaa), spaced evenly, or a pair (offset, colour)."""
        placed = ((i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops))
        return self._url(tag, attributes, "".join(f'<stop offset="{at}" stop-color="{tone}"/>' for at, tone in placed))

    def _url(self, tag, attributes, content):
        return f"url(#{self.define(tag, attributes, content)})"

    def _used_definitions(self, text, found):
        for name in re.findall(r"#(ref\d+)\b", text):
            if name in self._definitions and name not in found:
                found[name] = self._definitions[name]
                self._used_definitions(found[name], found)
        return found


def expand(root, source):
    """Returns {picture path: SVG document} for the template `source` in the art folder `root`."""
    sheet = Sheet()
    environment = jinja2.Environment(loader=jinja2.FileSystemLoader(root), undefined=jinja2.StrictUndefined)
    environment.globals.update(json.loads((root / "palette.json").read_text(encoding="utf-8")))
    functions = (mix, light, dark, polar, star_points, zip)
    methods = (sheet.picture, sheet.define, sheet.linear, sheet.radial, sheet.blur, sheet.clip)
    environment.globals.update({function.__name__: function for function in functions + methods})
    environment.globals.update(math=math, seeded=random.Random)

    name = source.relative_to(root)
    try:
        text = environment.get_template(name.as_posix()).render()
    except (jinja2.TemplateError, TypeError, ValueError, ArithmeticError) as error:
        frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.startswith(str(root))]
        where = f" ({frames[-1].filename}:{frames[-1].lineno})" if frames else ""
        raise BuildError(f"{error}{where}") from error
    return sheet.pictures or {name.with_suffix(".png").as_posix(): sheet.with_definitions(text.strip())}
