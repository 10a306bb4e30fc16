"""Reading hand-written JSON and checking its values.

A checker is a function that takes a source value and returns its compiled form, or raises Invalid.
"""

import contextlib
import difflib
import json
import re

from pipeline import BuildError


class Invalid(BuildError):
    """A mistake in a source file, worded for its author."""


@contextlib.contextmanager
def inside(place):
    """Prefixes the errors of a block with where they were found."""
    try:
        yield
    except Invalid as error:
        raise Invalid(f"{place}: {error}") from None


def read_json(path):
    """The object in a JSON file that may carry // comments."""

    def unique(pairs):
        keys = [key for key, _ in pairs]
        for key in keys:
            if keys.count(key) > 1:
                raise Invalid(f'"{key}" is given twice')
        return dict(pairs)

    bare = re.sub(r'("(?:\\.|[^"\\\n])*")|//.*', lambda match: match[1] or "", path.read_text(encoding="utf-8"))
    try:
        return table(json.loads(bare, object_pairs_hook=unique))
    except json.JSONDecodeError as error:
        raise Invalid(f"line {error.lineno}: {error.msg}") from None


def read_palette(path):
    """Colour codes by name; those of a group are named like "quality.epic"."""
    palette = {"black": "#000000"}
    for name, value in read_json(path).items():
        palette |= {f"{name}.{key}": code for key, code in value.items()} if isinstance(value, dict) else {name: value}
    return palette


def encode(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"), allow_nan=False).encode()


def expected(what, value):
    return Invalid(f"expected {what}, found {json.dumps(value, ensure_ascii=False)}")


def unknown(what, name, known):
    close = difflib.get_close_matches(name, list(known), n=1)
    return Invalid(f'unknown {what} "{name}"' + (f' (did you mean "{close[0]}"?)' if close else ""))


def fields(source, checkers):
    """Checks every key of an object against the checker of that name."""
    result = {}
    for key, value in table(source).items():
        if key not in checkers:
            raise unknown("key", key, checkers)
        with inside(key):
            result[key] = checkers[key](value)
    return result


def _of_type(what, *types):
    def check(value):
        if type(value) not in types:
            raise expected(what, value)
        return value

    return check


number = _of_type("a number", int, float)
integer = _of_type("a whole number", int)
flag = _of_type("true or false", bool)
text = _of_type("a text", str)
table = _of_type("an object", dict)
array = _of_type("a list", list)


def between(least, most, kind=number):
    def check(value):
        if not least <= kind(value) <= most:
            raise expected(f"{least} to {most}", value)
        return value

    return check


def one_of(*names):
    def check(value):
        if value not in names:
            raise expected("one of " + ", ".join(names), value)
        return value

    return check


def several(count, kind=number):
    """A list of so many values; a single value stands for all of them."""

    def check(value):
        values = value if isinstance(value, list) else [value] * count
        if len(values) != count:
            raise expected(f"one value or {count}", value)
        return [kind(each) for each in values]

    return check


pair = several(2)
share = between(0, 1)


def picture(value):
    if not text(value).endswith(".png"):
        raise expected('the path of a ".png"', value)
    return value


def colour(palette):
    """A checker that gives [red, green, blue, alpha], each from 0 to 255."""

    def check(value):
        match = re.fullmatch(r"([^/]+)(?:/(\d*\.?\d+))?", text(value))
        if not match:
            raise expected("a colour", value)
        code = palette.get(match[1], match[1])
        if not re.fullmatch(r"#([0-9a-fA-F]{2}){3,4}", code):
            raise unknown("colour", match[1], palette)
        red, green, blue, alpha = bytes.fromhex(code[1:].ljust(8, "f"))
        return [red, green, blue, round(alpha * share(float(match[2] or 1)))]

    return check
