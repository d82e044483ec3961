#!/usr/bin/env python3
"""Draws room 1's art for looking at it: every view, the element states that matter (opened,
animation ends, the car's drive), every panel's inner element states, the block lock and the
item icons (the kit's previews, tools/art/kit/preview.py).

    python3 rooms/level1/art/preview.py OUT_DIR [NAME_FILTER]"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit import preview  # noqa: E402

PANEL_OPEN = {"car_mc": (532.35, 325.1), "card_mc": (572, 321.5)}


def panel_at(element):
    return PANEL_OPEN.get(element, (558.55, 306.15))


START = {"clock2": 0, "clockhit1": 0, "clockbatt": 0, "firstremote_mc": 0}   # hidden at the start


def build(p):
    for label in p.labels:
        p.view("view_" + label, label, START if label == "bg1" else ({"clockhit1": 0, "clockbatt": 0} if label == "Page6" else None))
    p.view("bg1_mended", "bg1", {"clock1": 0, "jug_mc": 6, "firststick_mc": 0, "firstdraw_mc": 3, "firsttoy_mc": 6, "firstskip_mc": 0,
                                 "firstremote_mc": 0, "fremote_mc": 0, "tak9": 0})
    for s, extra in ((16, {}), (30, {}), (39, {}), (45, {}), (51, {})):
        p.view("bg1_drive%d" % s, "bg1", dict({"clock1": 0, "remote": 0, "tak9": s, "fcubboard_mc": 1}, **extra))
    p.view("bg1_late", "bg1", {"clock1": 0, "clockbatt": 0, "remote": 0, "tak9": 0, "fcubboard_mc": 6, "firsttank_mc": 23, "firstkey_mc": 2,
                               "jug_mc": 6, "firststick_mc": 0, "firstdraw_mc": 1, "firsttoy_mc": 6, "fremote_mc": 0, "firstskip_mc": 0})
    p.view("Page2_moved", "Page2", {"jug_mc": 6})
    p.view("Page2_empty", "Page2", {"jug_mc": 6, "tak1": 0, "tak7": 0})
    for s in (2, 3):
        p.view("Page3_s%d" % s, "Page3", {"draw_mc": s})
    p.view("Page4_moved", "Page4", {"toy_mc": 6})
    p.view("Page5_empty", "Page5", {"tak5": 0})
    p.view("Page6_mended", "Page6", {"clock_mc": 2})
    p.view("Page7_empty", "Page7", {"tak8": 0})
    for s in range(2, 8):
        p.view("Page11_s%d" % s, "Page11", {"cubboard_mc": s, "mainclip": 0 if s > 2 else 1, "fcubboard_mc": 1})
    p.view("Page11_order", "Page11", {"mainclip.m1": 1, "mainclip.m2": 3, "mainclip.m3": 2, "mainclip.m4": 5, "mainclip.m5": 4})
    p.view("Page12_key", "Page12", {"key_mc": 2, "keyHit": 0})
    for s in (4, 8, 11, 15, 19, 21, 22, 23):
        p.view("Page13_s%d" % s, "Page13", {"tank_mc": s})
    for s in (5, 9):
        p.view("Page15_s%d" % s, "Page15", {"book_mc": s})
    p.view("Page15_empty", "Page15", {"book_mc": 9, "tak12": 0, "tak13": 0})
    for s in (1, 2):
        p.panel("chew_s%d" % s, "pchew_mc", "chew1", s, panel_at("pchew_mc"))
    for s in (1, 6, 11, 14, 16, 18, 19, 20, 21, 24, 27):
        p.panel("remote_s%d" % s, "premote_mc", "backremote", s, panel_at("premote_mc"))
    for s in (1, 4, 11):
        p.panel("map_s%d" % s, "map_mc", "map1", s, panel_at("map_mc"))
    for s in (1, 3, 5, 6, 8, 10):
        p.panel("car_s%d" % s, "car_mc", "car1", s, panel_at("car_mc"))
    for s in (1, 6):
        p.panel("card_s%d" % s, "card_mc", "card1", s, panel_at("card_mc"))
    for s in (1, 4, 8, 12, 16, 20, 22, 25):
        p.panel("net_s%d" % s, "pnet_mc", "netHit", s, panel_at("pnet_mc"))
    p.icon_sheet("icons", "inventory", "obj")


if __name__ == "__main__":
    preview.main(build, "level1", keep=("inventory", "prevInv", "nextInv", "vignette"), no_back=("bg1", "Page14"))
