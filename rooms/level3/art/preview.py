#!/usr/bin/env python3
"""Draws room 3's art for looking at it: every view, the element states that matter (opened,
animation ends), every panel's inner element states, the puzzles and the item icons (the
kit's previews, tools/art/kit/preview.py).

    python3 rooms/level3/art/preview.py OUT_DIR [NAME_FILTER]"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools", "art"))

from kit import preview  # noqa: E402

PANEL_OPEN = (559.05, 345.15)


def build(p):
    for label in p.labels:
        p.view("view_" + label, label)
    p.view("bg1_late", "bg1", {"suitcase": 8, "sofa1": 3, "lock1": 6, "lock1.h1": 14, "lock1.h2": 14, "lock1.h3": 14,
                               "lock1.h4": 14, "table1": 2, "table2": 2, "table3": 2, "table4": 2, "chair": 14})
    for s in (3, 4, 5, 6, 7, 8):
        p.view("zoom1_s%d" % s, "zoom1", {"suitcase": s})
    for s in (2, 3):
        p.view("zoom2_s%d" % s, "zoom2", {"sofa": s})
    p.view("zoom3_open", "zoom3", {"lock1": 6})
    p.view("zoom3_holes", "zoom3", {"lock1": 6, "lock1.h1": 14, "lock1.h2": 14, "lock1.h3": 14, "lock1.h4": 14})
    for s in (2, 3, 4):
        p.view("zoom4_s%d" % s, "zoom4", {"locker": s})
    p.view("zoom6_sockets", "zoom6", {"table2.s%d" % k: 2 for k in range(1, 5)})
    p.view("zoom6_open", "zoom6", {"table1": 2, "table2": 2, "table3": 2, "table4": 2})
    p.view("zoom6_empty", "zoom6", {"table1": 2, "table2": 2, "table3": 3, "table4": 3})
    p.view("zoom7_code", "zoom7", {"puz.s1": 7, "puz.s2": 3, "puz.s3": 6, "puz.s4": 8})
    p.view("zoom12_sockets", "zoom12", {"black.s1": 2, "black.s2": 2, "black.s3": 2})
    p.view("zoom12_maze", "zoom12", {"black": 2, "black.s1": 2, "black.s2": 2, "black.s3": 2, "black.s4": 2})
    for s in (2, 3, 4, 5, 13, 14):
        p.view("zoom13_h%d" % s, "zoom13", {"h1": s, "h2": max(1, s - 1), "h3": 14 if s > 2 else 1, "h4": 1})
    p.view("zoom13_done", "zoom13", {"h1": 14, "h2": 14, "h3": 14, "h4": 14})
    p.view("zoom14_code", "zoom14", {"puz.s1": 4, "puz.s2": 3, "puz.s3": 2, "puz.s4": 1})
    for s in (2, 4, 6, 8, 10, 12, 14):
        p.view("zoom17_s%d" % s, "zoom17", {"chair": s})
    p.view("zoom19_open", "zoom19", {"ddr": 5})
    for k in (4, 8, 12, 18):
        p.view("zoom19_swing_s%d" % k, "zoom19", {"ddr": 5, "ddr.leaf": k})
    for s in (2, 3, 4):
        p.view("zoom20_s%d" % s, "zoom20", {"door": s})
    for s in range(1, 6):
        p.panel("panel3_s%d" % s, "panel3", "obj3", s, PANEL_OPEN)
    for s in (1, 2, 3):
        p.panel("panel4_s%d" % s, "panel4", "obj4", s, PANEL_OPEN)
    p.panel("panel4_code", "panel4", "obj4", 2, PANEL_OPEN, overrides={"obj4.puz.z1": 3, "obj4.puz.z2": 4, "obj4.puz.z3": 2, "obj4.puz.s2": 2})
    for s in range(1, 9):
        p.panel("panel5_s%d" % s, "panel5", "obj5", s, PANEL_OPEN)
    for s in (1, 2, 3):
        p.panel("panel8_s%d" % s, "panel8", "obj8", s, PANEL_OPEN)
    for s in (1, 2, 3, 5, 9, 11, 12, 13, 14, 15, 16, 18, 20, 21, 22):
        p.panel("panel9_s%d" % s, "panel9", "obj9", s, PANEL_OPEN)
    p.icon_sheet("icons", "storagedevice", "stobj")


if __name__ == "__main__":
    preview.main(build, "level3", keep=("storagedevice", "prev_inv", "next_inv", "vignette"))
