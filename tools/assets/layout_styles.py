"""Expands the shorthands of a layout (styles, parameters, repeats) into a tree of plain nodes."""

import re

from schema import Invalid, array, between, expected, inside, integer, number, pair, table, text, unknown

PARAMETER = re.compile(r"\$(?:\{(\w+)\}|([A-Za-z][A-Za-z0-9]*))")


def describe(node, index):
    """How an error names a node."""
    name = node.get("name") if isinstance(node, dict) else None
    return f'"{name}"' if name else f"child {index + 1}"


def expand(node, styles, parameters=None):
    """The one or more plain nodes that a source node stands for."""
    node = _styled(node, styles)
    parameters = parameters or {}
    if "repeat" not in node:
        return [_resolved(node, styles, parameters)]

    scope = _scope(node, parameters | {"i": 0})
    with inside("repeat"):
        variants = node.pop("repeat")
        if not isinstance(variants, list):
            variants = [{}] * between(0, 500, integer)(_filled(variants, scope))
        grid = {key: _filled(node.pop(key), scope) for key in ("step", "turn", "columns") if key in node}
        step, turn = pair(grid.get("step", 0)), number(grid.get("turn", 0))
        columns = between(1, 500, integer)(grid["columns"]) if "columns" in grid else None

    copies = []
    for index, variant in enumerate(variants):
        copy = _resolved(_merged(node, _styled(variant, styles)), styles, parameters | {"i": index + 1})
        column, row = (index % columns, index // columns) if columns else (index, index)
        x, y = pair(copy.get("offset", 0))
        copy["offset"] = [x + column * step[0], y + row * step[1]]
        if turn:
            copy["rotation"] = number(copy.get("rotation", 0)) + index * turn
        copies.append(copy)
    return copies


def _merged(base, own):
    children = array(base.get("children", [])) + array(own.get("children", []))
    return base | own | ({"children": children} if children else {})


def _styled(node, styles, within=()):
    own = dict(table(node))
    names = own.pop("style", [])
    base = {}
    for name in names if isinstance(names, list) else [names]:
        if text(name) not in styles:
            raise unknown("style", name, styles)
        if name in within:
            raise Invalid(f'style "{name}" is built on itself')
        base = _merged(base, _styled(styles[name], styles, (*within, name)))
    return _merged(base, own)


def _scope(node, outer):
    return outer | {key[1:]: _filled(value, outer) for key, value in node.items() if key.startswith("$")}


def _resolved(node, styles, outer):
    scope = _scope(node, outer)
    plain = {key: _filled(value, scope) for key, value in node.items() if key != "children" and key[:1] != "$"}
    plain["children"] = []
    for index, child in enumerate(node.get("children", [])):
        with inside(describe(child, index)):
            plain["children"] += expand(child, styles, scope)
    return plain


def _filled(value, scope):
    def lookup(match):
        name = match[1] or match[2]
        if name not in scope:
            raise unknown("parameter", name, scope)
        return scope[name]

    def spliced(match):
        if isinstance(lookup(match), (list, dict)):
            raise expected("a text or a number to splice in", lookup(match))
        return str(lookup(match))

    if isinstance(value, list):
        return [_filled(each, scope) for each in value]
    if isinstance(value, dict):
        return {key: _filled(each, scope) for key, each in value.items()}
    if not isinstance(value, str):
        return value
    whole = PARAMETER.fullmatch(value)
    return lookup(whole) if whole else PARAMETER.sub(spliced, value)
