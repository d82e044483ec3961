"""The parts a room symbol carries through all its views, in the paint order the engine
expects (docs/engine.md): the back button (rooms 3 to 5), the panel blocker, the close-up
panels parked and hidden, the input blocker, then the storage device and the bar's arrows
with their blockers."""


def persistent_parts(panels, parked, storage, back_button=True):
    """panels: item number -> panel symbol; parked: (x, y) where panels wait; storage: the
    room's storage device symbol."""
    parts = []
    if back_button:
        parts.append({"name": "back_btn", "symbol": "EngineBackButton", "x": 70, "y": 640})
    parts.append({"name": "panel_stop_mc", "symbol": "EnginePanelBlocker", "x": 0, "y": 0, "visible": False})
    for n, sym in panels.items():
        parts.append({"name": "panel%d" % n, "symbol": sym, "x": parked[0], "y": parked[1], "visible": False})
    parts.append({"name": "stop_mc", "symbol": "EngineStopBlocker", "x": 0, "y": 0, "visible": False})
    parts.append({"name": "storagedevice", "symbol": storage, "x": 0, "y": 0})
    parts += [
        {"name": "prev_inv", "symbol": "EnginePrevArrow", "x": 1162, "y": 118},
        {"name": "next_inv", "symbol": "EngineNextArrow", "x": 1162, "y": 655},
        {"name": "phit", "symbol": "EngineArrowBlocker", "x": 1162, "y": 118},
        {"name": "nhit", "symbol": "EngineArrowBlocker", "x": 1162, "y": 655},
    ]
    return parts


def child(name, sym, x=0, y=0, scale=1.0, **extra):
    """A placement of symbol sym as the child `name` at x, y (rounded), scaled when scale is not
    1, with any further fields (in, state, keys, visible...)."""
    d = {"name": name, "symbol": sym, "x": round(x, 2), "y": round(y, 2)}
    if scale != 1.0:
        d["scale"] = round(scale, 4)
    d.update(extra)
    return d
