"""What preview.py draws: every view, then elements, panels and puzzles at the states that matter."""


def define(p):
    import views
    for view in views.VIEWS:
        p.add_view(view)
        p.add_touch_overlay("touch_" + view, view)
    # the main view once things changed: pieces and crank taken, the table's drawer open
    gone = {"thing%d" % n: None for n in [13] + list(range(22, 38))}
    gone["cup"] = (1, {"thing3": None, "cyy": 2})
    p.add_scene("bg1_later", "bg1", gone)
    # later still: the right drawer out with the silver key in its lock, the chest open on the great key
    p.add_scene("bg1_chest_open", "bg1", dict(gone, drawer2=2, chest=3))
    # the globe: crank fitted and turned twice, the cap rising, open with the knob
    p.add_scene("zoom3_crank", "zoom3", {"place18": 4})
    p.add_scene("zoom3_rising", "zoom3", {"place18": (7, {"jo": 14})})
    p.add_scene("zoom3_open", "zoom3", {"place18": (7, {"jo": 32})})
    # the sideboard: knob on, drawers sliding, all open, emptied
    p.add_scene("zoom5_knob", "zoom5", {"place19": (1, {"cup1": 2})})
    p.add_scene("zoom5_sliding", "zoom5", {"place19": (1, {"cup1": 4, "cup2": 6})})
    p.add_scene("zoom5_open", "zoom5", {"place19": (1, {"cup1": 7, "cup2": 10, "cu": 2})})
    p.add_scene("zoom8_key", "zoom8", {"place20": (1, {"cup2": 2})})
    p.add_scene("zoom8_open", "zoom8", {"place20": (1, {"cup2": 10})})
    p.add_scene("zoom8_empty", "zoom8", {"place20": (1, {"cup1": 8, "cup2": 11, "cu": 2})})
    # the lectern: board filled, then the cards face down, then solved with the drawer open
    filled = {"s%d" % k: k + 1 for k in range(1, 7)}
    down = {"s%d" % k: 1 for k in range(1, 13)}
    solved = {"s%d" % k: [2, 5, 3, 7, 4, 6, 6, 3, 2, 5, 7, 4][k - 1] for k in range(1, 13)}
    p.add_scene("zoom6_filled", "zoom6", {"cabinet": (1, {"cu": (1, {"puz": (1, filled)})})})
    p.add_scene("zoom6_down", "zoom6", {"cabinet": (1, {"cu": (1, {"puz": (1, down)})})})
    p.add_scene("zoom6_solved", "zoom6", {"cabinet": (1, {"cu": (2, {"puz": (1, solved)})}), "zss1": None})
    # the board: three sockets filled; the memory game face down; a pair and a card turned
    part = {"s1": 3, "s2": 6, "s4": 2}
    p.add_scene("zoom7_part", "zoom7", {"place28": (1, {"puz": (1, part)})})
    p.add_scene("zoom7_cards", "zoom7", {"place28": (2, {"shr1": (1, down)})})
    turned = dict(down, s2=4, s9=4, s5=7)
    p.add_scene("zoom7_turned", "zoom7", {"place28": (2, {"shr1": (1, turned)})})
    p.add_scene("zoom7_solved", "zoom7", {"place28": (2, {"shr1": (1, solved)})})
    # the lantern: slide dropping, lighting, the picture on the screen
    for st in (4, 20, 56):
        p.add_scene("zoom10_%d" % st, "zoom10", {"place21": st})
    # the side table's drawer opened; the corner's copy too
    p.add_scene("zoom11_open", "zoom11", {"drawer2": 2, "thing3": None})
    p.add_scene("zoom9_open", "zoom9", {"ct": 2})
    # the clock's drums at the answer
    p.add_scene("zoom14_code", "zoom14", {"shr3": (1, {"s1": 6, "s2": 8, "s3": 3, "s4": 10})})
    # the chest: plate filled, lever down, keyhole bare, key in, lid rising, open
    full = {"box": (1, {"s%d" % k: 2 for k in range(1, 5)})}
    for st in (1, 2, 3, 5, 9, 12):
        p.add_scene("zoom22_%d" % st, "zoom22", {"place27": (st, full)})
    p.add_scene("zoom23_two", "zoom23", {"place23": (1, {"s1": 2, "s3": 2})})
    p.add_scene("zoom23_full", "zoom23", {"place23": (1, {"s%d" % k: 2 for k in range(1, 5)})})
    # the exit: key in, turned, opening, open
    for st in (5, 9, 16, 25):
        p.add_scene("zoom24_%d" % st, "zoom24", {"place22": st})
    # the panels
    for st in range(1, 5):
        p.add_panel("panel1_%d" % st, "panel1", {"objj": st})
    for st in (1, 3, 6, 9, 12):
        p.add_panel("panel2_%d" % st, "panel2", {"objj": st})
    p.add_panel("panel3_start", "panel3")
    code = {"s1": 4, "s2": 5, "s3": 3, "s4": 2}
    for st in (8, 20, 27):
        p.add_panel("panel3_%d" % st, "panel3", {"shr2": (1, code), "objj": (1, {"kl": st})})
    p.add_panel("panel4_1", "panel4", {"objj": 1})
    p.add_panel("panel4_2", "panel4", {"objj": 2})
    p.add_panel("panel5_1", "panel5", {"objj": 1})
    some = {"s%d" % k: 2 for k in (1, 2, 5, 9, 12, 16)}
    p.add_panel("panel5_3", "panel5", {"objj": (3, {"ss": (1, some)})})
    every = {"s%d" % k: 2 for k in range(1, 17)}
    p.add_panel("panel5_2", "panel5", {"objj": (2, {"ss": (1, every)})})
    # the icons, all 37, with the worked states of 1, 2, 4 and 5
    icons = []
    for n in range(1, 38):
        icons.append(("Level5Icon%d" % n, 80 + ((n - 1) % 12) * 88, 90 + ((n - 1) // 12) * 110, 1.0, 1))
    p.add_symbols("icons", icons)
    worked = []
    for i, (n, st) in enumerate([(1, 2), (1, 3), (1, 4), (2, 2), (2, 3), (2, 4), (4, 2)]):
        worked.append(("Level5IconObj%d" % n, 80 + i * 88, 560, 0.6, st))
    worked.append(("Level5TrayCopy", 720, 560, 0.095, 2))
    p.add_symbols("icons_worked", worked)
    # the pieces next to their slots, and the medallions next to their sockets
    import glyphs as gl
    pairs = []
    for k in range(1, 17):
        x = 70 + (k - 1) * 66
        pairs.append(("Level5Slot%s" % gl.SLOT_SHAPES[k - 1].capitalize(), x, 200, 0.6, 1))
        pairs.append(("Level5Icon%d" % gl.SLOT_ITEMS[k - 1], x, 290, 1.0, 1))
    for i, n in enumerate(gl.SOCKETS):
        pairs.append(("Level5Socket%s" % gl.MEDALLIONS[n].capitalize(), 200 + i * 200, 460, 1.6, 1))
        pairs.append(("Level5Icon%d" % n, 200 + i * 200, 560, 1.0, 1))
    p.add_symbols("matching", pairs)
