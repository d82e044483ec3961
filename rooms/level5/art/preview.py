#!/usr/bin/env python3
"""Renders room 5's art for looking at: every view, the states of its elements that matter
(opened, animation ends), every panel's inner states, the puzzles and the icons.

    python3 rooms/level5/art/preview.py OUT_DIR [NAME_PART ...]

Builds the room into a temporary copy of assets/ with one extra symbols file of preview
symbols (each a view or element at the states wanted) and snaps each with escape-snapshot
(build it first: cmake --build --preset native --target escape-snapshot). With NAME_PART
arguments only the previews whose names contain one of them are drawn. Besides one picture per
preview it draws contact sheets of four (sheetNN.png) for looking through them quickly."""
import copy
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

import make_assets  # noqa: E402  (sets the art folder prefix)
from kit import output, registry  # noqa: E402

ROOT = output.ROOT
SNAP = os.path.join(ROOT, "build", "native", "platform", "sdl", "escape-snapshot")
PREVIEW = {}


def view_index(label):
    for i, st in enumerate(registry.SYMBOLS["level5"]["states"]):
        if st.get("label") == label:
            return i + 1
    raise KeyError(label)


def variant(sym, overrides, tag):
    """A copy of symbol `sym` whose named children start at other states (see override)."""
    d = copy.deepcopy(registry.SYMBOLS[sym])
    d["children"] = override(d.get("children", []), overrides, tag)
    name = "Preview_%s_%s" % (sym, tag)
    registry.SYMBOLS[name] = d
    return name


def override(children, overrides, tag):
    """overrides: child name -> state number, or (state, {grandchild overrides}), or None to leave it out."""
    result = []
    for c in children:
        name = c["name"]
        if name not in overrides:
            result.append(c)
            continue
        ov = overrides[name]
        if ov is None:
            continue
        c = dict(c)
        if isinstance(ov, tuple):
            state, sub = ov
            if sub:
                c["symbol"] = variant(c["symbol"], sub, tag + "_" + name)
        else:
            state = ov
        c["state"] = state
        c.pop("in", None)
        result.append(c)
    return result


def room_children(view):
    kids = []
    for c in registry.SYMBOLS["level5"]["children"]:
        rng = c.get("in")
        if rng == view:
            kids.append({k: v for k, v in c.items() if k != "in"})
    return kids


def bar():
    storage = [c for c in registry.SYMBOLS["level5"]["children"] if c["name"] == "storagedevice"]
    return storage + [{"name": "prev_inv", "symbol": "EnginePrevArrow", "x": 1162, "y": 118},
                      {"name": "next_inv", "symbol": "EngineNextArrow", "x": 1162, "y": 655}]


def view_art(view):
    return registry.SYMBOLS["level5"]["states"][view_index(view) - 1]["art"]


def add_view(view):
    PREVIEW["view_" + view] = {"children": [{"name": "r", "symbol": "level5", "state": view_index(view)}]}


def add_scene(name, view, overrides):
    """The view's background and its children with some children at other states."""
    PREVIEW[name] = {"art": view_art(view), "children": override(room_children(view), overrides, name) + bar()}


def add_panel(name, panel, overrides=None, dim_view="bg1"):
    """A close-up panel open over a view, its inner elements at the states given."""
    panel_child = [c for c in registry.SYMBOLS["level5"]["children"] if c["name"] == panel][0]
    sym = panel_child["symbol"]
    if overrides:
        sym = variant(sym, overrides, name)
    PREVIEW[name] = {"art": view_art(dim_view), "children": [
        {"name": "dim", "symbol": "EnginePanelBlocker", "x": 0, "y": 0},
        {"name": panel, "symbol": sym, "x": 530, "y": 350}] + bar()}


def add_symbols(name, placements, view="bg1"):
    """Some symbols at given states on a view's background: (symbol, x, y, scale, state)."""
    kids = []
    for i, (sym, x, y, scale, state) in enumerate(placements):
        kids.append({"name": "p%d" % i, "symbol": sym, "x": x, "y": y, "scale": scale, "state": state})
    PREVIEW[name] = {"art": view_art(view), "children": kids}


def add_touch_overlay(name, view):
    """The view with every touch area of its own children outlined (to check they sit on their things)."""
    from kit.svg import Svg
    svg = Svg(1200, 700)
    colours = ["#ff4040", "#40ff40", "#4080ff", "#ffff40", "#ff40ff", "#40ffff"]
    for i, c in enumerate(room_children(view)):
        for x, y, w, h in touch_rects(c, 0, 0, 1.0, 1.0):
            svg.rect(x, y, w, h, None, colours[i % len(colours)], 3)
    registry.ART["preview_touch_" + view] = svg
    overlay = {"name": "touch", "symbol": "Preview_touch_" + view, "x": 0, "y": 0}
    registry.SYMBOLS["Preview_touch_" + view] = {"art": registry.PREFIX + "preview_touch_" + view}
    PREVIEW[name] = {"art": view_art(view), "children": room_children(view) + bar() + [overlay]}


def touch_rects(child, ox, oy, sx, sy):
    """Stage rectangles of the touch areas of a child and its children, in their first state."""
    x = ox + child.get("x", 0) * sx
    y = oy + child.get("y", 0) * sy
    sx *= child.get("scaleX", child.get("scale", 1.0))
    sy *= child.get("scaleY", child.get("scale", 1.0))
    sym = registry.SYMBOLS.get(child["symbol"], {})
    rects = []
    if "hit" in sym:
        hx, hy, hw, hh = sym["hit"]
        rects.append((x + hx * sx, y + hy * sy, hw * sx, hh * sy))
    for c in sym.get("children", []):
        rng = c.get("in", 1)
        first = rng[0] if isinstance(rng, list) else rng
        if first in (1, None) or rng == 1:
            rects += touch_rects(c, x, y, sx, sy)
    return rects


def define_previews():
    import preview_list
    preview_list.define(sys.modules[__name__])


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    out = os.path.abspath(sys.argv[1])
    wanted = sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    make_assets.build()
    define_previews()
    tmp = tempfile.mkdtemp(prefix="level5_preview_")
    try:
        shutil.copytree(os.path.join(ROOT, "assets"), os.path.join(tmp, "assets"))
        output.ROOT = tmp
        output.write_assets("level5")
        pdir = os.path.join(tmp, "assets", "symbols", "preview")
        os.makedirs(pdir, exist_ok=True)
        names = [n for n in sorted(PREVIEW) if not wanted or any(w in n for w in wanted)]
        sheets = {}
        for i in range(0, len(names), 4):
            sheets["sheet%02d" % (i // 4 + 1)] = {"children": [
                {"name": "q%d" % j, "symbol": "P_" + n, "x": 600 * (j % 2), "y": 350 * (j // 2), "scale": 0.5}
                for j, n in enumerate(names[i:i + 4])]}
            print("sheet%02d: %s" % (i // 4 + 1, " ".join(names[i:i + 4])))
        with open(os.path.join(pdir, "preview.json"), "w") as f:
            json.dump({"symbols": {"P_" + k: v for k, v in list(PREVIEW.items()) + list(sheets.items())}}, f)
        for name in names + sorted(sheets):
            png = os.path.join(out, name + ".png")
            subprocess.run([SNAP, "--quiet", "--assets", os.path.join(tmp, "assets"), "--root", "P_" + name, "--out", png],
                           input=b"", check=True)
    finally:
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
