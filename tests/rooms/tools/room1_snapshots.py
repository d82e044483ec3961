#!/usr/bin/env python3
"""Pictures of every view of room 1 and of its six close-up panels, each as the player first
finds it and at every step the chain takes it through, made by playing the room through
escape-snapshot (the game's own renderer, headless) with real taps, from a fresh store.

    python3 tests/rooms/tools/room1_snapshots.py [--out DIR] [--from-ref REF] [--snapshot PATH]

DIR defaults to /tmp/room1-snapshots. --from-ref REF shows the assets as they are at the git
ref REF instead of the working tree's, with the same build. PATH defaults to
build/native/platform/sdl/escape-snapshot, which is built first (the native preset) when it
is missing."""
import sys

from snapshot_game import Game, run_tool

BLOCK_ORDER = [1, 3, 2, 5, 4]   # the card's shapes: circle, square, triangle, hexagon, star
VIEWS = {1: "Page12", 2: "Page2", 3: "Page5", 4: "Page6", 5: "Page11", 6: "Page3", 7: "Page13", 8: "Page4", 9: "Page7"}
CLOSE = {3: "closeMc6", 4: "closeMc2", 9: "closeMc4", 6: "closeMc3", 16: "closeMc1", 12: "closeMc5"}


class Room1(Game):
    """Room 1's older engine names its bar obj1.., nextInv, prevInv and its close buttons
    closeMcN; its back button always returns to the main view."""

    ICON, NEXT, PREV = "obj", "nextInv", "prevInv"

    def __init__(self, snapshot, out, assets=None):
        super().__init__(snapshot, out, 1, assets=assets)

    def back(self):
        if self.view() != "bg1":
            self.tap("back_btn")

    def hotspot(self, n):
        self.back()
        self.tap("hit%d" % n)

    def close_panel(self, item):
        Game.close_panel(self, CLOSE[item])

    def solve_blocks(self):
        for k in range(1, 6):
            want = BLOCK_ORDER[k - 1]
            if self.state("mainclip.m%d" % k) == want:
                continue
            for j in range(k + 1, 6):
                if self.state("mainclip.m%d" % j) == want:
                    self.tap("mainclip.m%d" % k)
                    self.tap("mainclip.m%d" % j)
                    break


def first_looks(g):
    """Every view reachable at the start, as the player first finds it."""
    g.snap("bg1")
    for n in range(1, 9):
        g.hotspot(n)
        g.snap(VIEWS[n])
    g.back()


def worked_looks(g):
    """The whole chain, with a picture of each view and panel as its steps change it."""
    g.hotspot(2)
    g.tap("tak1")
    g.tap("jug_mc")
    g.wait(300)
    g.snap("Page2_jug_moved")
    g.tap("tak7")
    g.hotspot(6)
    g.tap("draw_mc")
    g.snap("Page3_drawer_open")
    g.tap("tak3")
    g.snap("Page3_drawer_empty")
    g.hotspot(8)
    g.tap("toy_mc")
    g.wait(300)
    g.snap("Page4_teddy_moved")
    g.tap("tak4")
    g.hotspot(3)
    g.tap("tak5")
    g.snap("Page5_taken")
    g.hotspot(4)
    g.use(5, "clock_mc")
    g.snap("Page6_clock_mended")
    g.back()
    g.snap("bg1_clock_mended")
    g.hotspot(9)
    g.snap("Page7")
    g.tap("tak8")
    g.snap("Page7_taken")
    g.back()
    g.panel(3)
    g.snap("panel_tin_closed")
    g.tap("c_hit1")
    g.snap("panel_tin_open")
    g.tap("tak2")
    g.close_panel(3)
    g.panel(4)
    g.snap("panel_remote_back")
    g.tap("r_hit1")
    g.wait(400)
    g.snap("panel_remote_cover_off")
    g.tap("r_hit2")
    g.wait(300)
    g.snap("panel_remote_map_inside")
    g.tap("tak6")
    g.snap("panel_remote_empty_bay")
    g.use(7, "r_hit4")
    g.snap("panel_remote_fat_battery")
    g.use(8, "r_hit5")
    g.snap("panel_remote_both_batteries")
    g.tap("r_hit6")
    g.wait(300)
    g.snap("panel_remote_working")
    g.tap("tak10.key_left")
    g.snap("panel_remote_key_pressed")
    g.wait(300)
    g.tap("tak10")
    g.snap("panel_remote_taken")
    g.close_panel(4)
    g.panel(6)
    g.snap("panel_map_folded")
    g.tap("map_hit")
    g.wait(400)
    g.snap("panel_map_open")
    g.close_panel(6)
    g.tap("tak9")
    g.panel(9)
    g.snap("panel_car")
    g.tap("car_hit")
    g.wait(200)
    g.snap("panel_car_lifted")
    g.use(2, "car_hit2")
    g.snap("panel_car_wheel_on")
    g.tap("car_hit3")
    g.wait(200)
    g.snap("panel_car_mended")
    g.tap("tak11")
    g.snap("panel_car_taken")
    g.close_panel(9)
    g.snap("bg1_car_taken")
    g.use(11, "carPla")
    g.use(10, "remote")
    g.snap("bg1_console_on")
    g.tap("left_mc")
    g.wait(600)
    g.snap("bg1_drive_left")
    g.tap("right_mc")
    g.wait(800)
    g.snap("bg1_drive_under_bed")
    g.tap("back_mc")
    g.wait(500)
    g.snap("bg1_drive_home_with_card")
    g.tap("tak9")
    g.panel(16)
    g.snap("panel_card_closed")
    g.tap("card_hit")
    g.snap("panel_card_open")
    g.close_panel(16)
    g.hotspot(5)
    g.snap("Page11_blocks_dealt")
    g.solve_blocks()
    g.snap("Page11_blocks_solved")
    g.hotspot(5)
    g.snap("Page11_unlatched")
    g.tap("cupboard_hit")
    g.snap("Page15")
    g.tap("book_mc")
    g.wait(300)
    g.snap("Page15_book_moved")
    g.tap("tak12")
    g.tap("tak13")
    g.snap("Page15_empty")
    g.hotspot(5)
    g.snap("Page11_open_empty")
    g.panel(12)
    g.snap("panel_net")
    g.use(13, "net_hit")
    g.wait(700)
    g.snap("panel_net_taped")
    g.use(1, "net_hit1")
    g.wait(200)
    g.snap("panel_net_with_handle")
    g.tap("tak14")
    g.snap("panel_net_taken")
    g.close_panel(12)
    g.hotspot(7)
    g.use(14, "tank_hit")
    g.wait(330)
    g.snap("Page13_net_dipping")
    g.wait(500)
    g.snap("Page13_key_out")
    g.tap("tak15")
    g.back()
    g.snap("bg1_late")
    g.hotspot(1)
    g.use(15, "keyHit")
    g.snap("Page12_key_in")
    g.tap("keyOpen")
    g.wait(1)
    g.snap("Page14")
    g.wait(800)
    g.snap("escapepage")


def main():
    return run_tool(__doc__.splitlines()[0], 1, Room1, [first_looks, worked_looks])


if __name__ == "__main__":
    sys.exit(main())
