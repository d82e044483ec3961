"""The persistent children every room of the shared engine has around its views, in their paint
order: the back button, the panel blocker, the close-up panels (parked off stage, hidden), the
room blocker, the storage device (the bar with its slots and icons) and the bar's page arrows
with their blockers. Positions are the engine's (docs/engine.md, "Assets the engine provides")."""

PANEL_PARKED = (-1789.4, 353.7)
BACK_AT = (70, 640)
PREV_AT = (1162, 118)
NEXT_AT = (1162, 655)


def frame_children(panels, storage, back_in=None):
    """panels: [(instance name, symbol)]; storage: the room's storage device symbol;
    back_in: the views (a label range) that show the back button, None for a room without one."""
    children = []
    if back_in is not None:
        children.append({"name": "back_btn", "symbol": "EngineBackButton", "x": BACK_AT[0], "y": BACK_AT[1], "in": back_in})
    children.append({"name": "panel_stop_mc", "symbol": "EnginePanelBlocker", "x": 0, "y": 0, "visible": False})
    for name, sym in panels:
        children.append({"name": name, "symbol": sym, "x": PANEL_PARKED[0], "y": PANEL_PARKED[1], "visible": False})
    children.append({"name": "stop_mc", "symbol": "EngineStopBlocker", "x": 0, "y": 0, "visible": False})
    children.append({"name": "storagedevice", "symbol": storage, "x": 0, "y": 0})
    children += [
        {"name": "prev_inv", "symbol": "EnginePrevArrow", "x": PREV_AT[0], "y": PREV_AT[1]},
        {"name": "next_inv", "symbol": "EngineNextArrow", "x": NEXT_AT[0], "y": NEXT_AT[1]},
        {"name": "phit", "symbol": "EngineArrowBlocker", "x": PREV_AT[0], "y": PREV_AT[1]},
        {"name": "nhit", "symbol": "EngineArrowBlocker", "x": NEXT_AT[0], "y": NEXT_AT[1]},
    ]
    return children
