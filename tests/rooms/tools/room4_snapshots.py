#!/usr/bin/env python3
"""Pictures of every view of room 4, of its four locks and of its eight close-up panels, each
as the player first finds it and as the chain changes it, made by playing the room through
escape-snapshot (the game's own renderer, headless) with real taps.

    python3 tests/rooms/tools/room4_snapshots.py [--out DIR] [--from-ref REF] [--snapshot PATH]

DIR defaults to /tmp/room4-snapshots. --from-ref REF shows the assets as they are at the git
ref REF instead of the working tree's, with the same build. PATH defaults to
build/native/platform/sdl/escape-snapshot, which is built first (the native preset) when it
is missing."""
import argparse
import os
import sys

from snapshot_game import SNAPSHOT, Game, assets_of, ensure_built, remove_assets

HOTSPOTS = ["zoom1", "zoom2", "zoom4", "zoom23", "zoom7", "zoom17", "zoom16",
            "zoom19", "zoom17", "zoom30", "zoom10", "zoom11", "zoom12", "zoom13"]


def first_looks(g):
    """Every view the player can reach at the start, as first found."""
    g.snap("bg1")
    for n, view in enumerate(HOTSPOTS, 1):
        if n == 9:
            continue  # the second way to "zoom17"
        g.tap("hit%d" % n)
        g.snap(view)
        g.back()
    g.tap("hit3")
    for link, view in [("ccc", "zoom14"), ("ccp", "zoom28")]:
        g.tap(link)
        g.snap(view)
        g.back()
    g.back()
    for hotspot, link, view in [(5, "ccc1", "zoom8"), (4, "ccc2", "zoom24"), (10, "dd", "zoom27")]:
        g.tap("hit%d" % hotspot)
        g.tap(link)
        g.wait(1)
        g.snap(view)
        while g.view() != "bg1":  # "zoom27" goes back to the main view at once
            g.back()


def take(g, hotspot, thing):
    g.tap("hit%d" % hotspot)
    g.tap(thing)
    g.back()


def worked_looks(g):
    """The whole chain, with a picture of each view and panel as the steps change it."""
    take(g, 1, "thing1")
    for hotspot, thing in [(11, "thing6"), (12, "thing7"), (13, "thing8"), (14, "thing9"), (6, "thing15")]:
        take(g, hotspot, thing)
    g.tap("hit2")
    g.use(1, 1)
    g.wait(301)
    g.snap("zoom2_opening")
    g.wait(300)
    g.snap("zoom2_open")
    g.tap("thing2")
    g.back()
    g.panel(2)
    g.snap("panel2_tin")
    g.tap("pk")
    g.snap("panel2_tin_open")
    g.tap("thing3")
    g.close_panel(2)
    g.tap("hit3")
    g.tap("ccp")
    g.use(3, 2)
    g.run("ticks 5")
    g.snap("zoom28_winding")
    g.wait(1500)
    g.snap("zoom28_wound")
    g.back()
    g.snap("zoom4_bird_wound")
    g.tap("bd")
    g.wait(200)
    g.snap("zoom4_bird_singing")
    g.wait(1300)
    g.snap("zoom4_one_press")
    g.tap("bd")
    g.wait(1500)
    g.snap("zoom4_two_presses")
    g.tap("bd")
    g.snap("zoom4_bird_cabinet_open")
    g.tap("thing4")
    g.back()
    g.panel(4)
    g.snap("panel4_box")
    g.tap("mty")
    g.snap("panel4_tools_clue")
    g.close_panel(4)
    g.tap("hit5")
    g.tap("ccc1")
    g.dials("puv1.s", [1, 4, 3, 2], 4)
    g.snap("zoom8_solved")
    g.wait(100)
    g.snap("zoom7_drawer_open")
    g.tap("thing5")
    g.back()
    g.panel(5)
    g.snap("panel5_blueprint")
    g.tap("dk1")
    g.snap("panel5_blueprint_open")
    g.close_panel(5)
    g.tap("hit3")
    g.tap("ccc")
    g.use(6, 3)
    g.use(7, 4)
    g.snap("zoom14_two_bulbs")
    g.use(8, 5)
    g.use(9, 6)
    g.wait(101)
    g.snap("zoom14_lock")
    g.dials("puv2.s", [6, 5, 5, 4], 6)
    g.snap("zoom14_solved")
    g.wait(100)
    g.snap("zoom4_socket_cabinet_open")
    g.tap("thing10")
    g.panel(10)
    g.snap("panel10_jar")
    g.tap("mdm")
    g.snap("panel10_jar_open")
    g.tap("thing11")
    g.close_panel(10)
    g.back()
    g.tap("hit5")
    g.use(11, 7)
    g.wait(301)
    g.snap("zoom7_handle_on")
    g.wait(600)
    g.snap("zoom7_second_drawer_open")
    g.tap("thing12")
    g.back()
    g.tap("hit7")
    g.use(12, 8)
    g.wait(901)
    g.snap("zoom16_cranking")
    g.wait(900)
    g.snap("zoom16_open")
    g.tap("thing13")
    g.tap("thing14")
    g.back()
    g.tap("hit8")
    g.use(14, 9)
    g.wait(301)
    g.snap("zoom19_spanner")
    g.wait(600)
    g.snap("zoom19_open")
    g.tap("thing16")
    g.back()
    g.panel(16)
    g.snap("panel16_slide_box")
    g.tap("ket")
    g.wait(601)
    g.snap("panel16_sliding")
    g.wait(600)
    g.snap("panel16_open")
    g.tap("thing17")
    g.close_panel(16)
    g.panel(17)
    g.snap("panel17_card")
    g.tap("dk")
    g.snap("panel17_order_clue")
    g.close_panel(17)
    g.panel(4)
    g.tap("car")
    g.snap("panel4_buttons")
    g.wait(300)
    for k in range(1, 4):
        g.tap("puv4.s%d" % k)
    g.snap("panel4_three_lit")
    g.tap("puv4.s5")
    g.snap("panel4_started_over")
    for k in range(1, 7):
        g.tap("puv4.s%d" % k)
    g.snap("panel4_all_lit")
    g.wait(200)
    g.snap("panel4_open")
    g.tap("car1")
    g.snap("panel4_cash_tin_key")
    g.tap("thing18")
    g.close_panel(4)
    g.panel(13)
    g.snap("panel13_signal_box")
    g.use(15, 10)
    g.snap("panel13_battery_in")
    g.tap("nk")
    g.snap("panel13_cover_shut")
    g.tap("nk1")
    for k in range(4):
        g.run("ticks 30")
        g.snap("panel13_windows_%d" % (k + 1))
    g.wait(2000)
    g.snap("panel13_windows_dark")
    g.close_panel(13)
    g.tap("hit4")
    g.tap("ccc2")
    g.dials("puv3.s", [3, 2, 4, 1], 4)
    g.snap("zoom24_solved")
    g.wait(100)
    g.snap("zoom23_locker_open")
    g.tap("thing19")
    g.back()
    g.panel(19)
    g.snap("panel19_cash_tin")
    g.use(18, 11)
    g.snap("panel19_cash_tin_open")
    g.tap("thing21")
    g.close_panel(19)
    g.snap("bg1_before_the_gear")
    g.use(21, 13)
    for k in range(3):
        g.wait(1000 if k == 0 else 2000)
        g.snap("bg1_automaton_running_%d" % (k + 1))
    g.wait(1000)
    g.snap("bg1_automaton_done")
    g.tap("ky")
    g.snap("zoom26_key")
    g.tap("thing20")
    g.back()
    g.snap("bg1_worked")
    g.tap("hit10")
    g.snap("zoom30_worked")
    g.tap("dd")
    g.use(20, 12)
    g.wait(301)
    g.snap("zoom27_key_in")
    g.wait(300)
    g.snap("zoom27_unlocked")
    g.wait(300)
    g.snap("zoom30_exit")
    g.wait(800)
    g.snap("escapepage")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--snapshot", default=SNAPSHOT)
    parser.add_argument("--out", default="/tmp/room4-snapshots")
    parser.add_argument("--from-ref", help="show the assets of this git ref instead of the working tree's")
    args = parser.parse_args()
    ensure_built(args.snapshot)
    os.makedirs(args.out, exist_ok=True)
    assets = assets_of(args.from_ref) if args.from_ref else None
    g = Game(args.snapshot, args.out, 4, assets=assets)
    try:
        g.enter()
        first_looks(g)
        worked_looks(g)
    finally:
        g.close()
        if assets:
            remove_assets(assets)
    print("%d pictures in %s" % (len(g.pictures), args.out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
