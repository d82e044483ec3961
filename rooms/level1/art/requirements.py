"""What room 1's file addresses in its assets, for the validator: the views, the elements the
room names (with their place in the symbol tree) and the state counts its steps need."""
import views


def requirements():
    kids = ["back_btn", "stop_panel", "inventory", "nextInv", "prevInv", "nhit", "phit"]
    kids += ["hit%d" % n for n in range(1, 10)]
    kids += ["inventory.obj%d" % n for n in range(1, 17)]
    kids += ["inventory.slots.pos%d" % n for n in range(1, 31)]
    kids += ["pchew_mc.closeMc6", "pchew_mc.chew1", "pchew_mc.chew1.c_hit1", "pchew_mc.chew1.tak2",
             "premote_mc.closeMc2", "premote_mc.backremote"]
    kids += ["premote_mc.backremote.%s" % n for n in ("r_hit1", "r_hit2", "tak6", "r_hit4", "r_hit5", "r_hit6", "tak10")]
    kids += ["car_mc.closeMc4", "car_mc.car1"] + ["car_mc.car1.%s" % n for n in ("car_hit", "car_hit2", "car_hit3", "tak11")]
    kids += ["map_mc.closeMc3", "map_mc.map1", "map_mc.map1.map_hit", "card_mc.closeMc1", "card_mc.card1", "card_mc.card1.card_hit"]
    kids += ["pnet_mc.closeMc5", "pnet_mc.netHit"] + ["pnet_mc.netHit.%s" % n for n in ("net_hit", "net_hit1", "tak14")]
    kids += ["tak9", "carDone", "carPla", "remote", "firstremote_mc", "firstremote_mc.left_mc", "firstremote_mc.right_mc", "firstremote_mc.back_mc",
             "firststick_mc", "firstdraw_mc", "firsttoy_mc", "fremote_mc", "firstskip_mc", "clock1", "clock2", "clockhit1", "clockbatt",
             "fcubboard_mc", "firsttank_mc", "firstkey_mc"]
    kids += ["jug_mc", "tak1", "tak7", "draw_mc", "draw_mc.tak3", "toy_mc", "tak4", "tak5", "clock_mc", "tak8", "cubboard_mc",
             "cubboard_mc.cupboard_hit", "mainclip"] + ["mainclip.m%d" % n for n in range(1, 6)]
    kids += ["keyHit", "key_mc", "key_mc.keyOpen", "tank_hit", "tank_mc", "tank_mc.tak15", "book_mc", "tak12", "tak13"]
    reqs = [{"symbol": "level1", "labels": views.VIEWS, "children": kids, "minStates": len(views.VIEWS)}]
    counts = {"Level1JugMc": 6, "Level1Drawer": 3, "Level1DrawerCopy": 3, "Level1ToyMc": 6, "Level1ClockMc": 2, "Level1Cupboard": 7,
              "Level1CupboardCopy": 6, "Level1Block": 5, "Level1BookMc": 9, "Level1TankMc": 23, "Level1TankCopy": 23, "Level1Lock": 2,
              "Level1LockCopy": 2, "Level1Car": 51, "Level1Chew": 2, "Level1BackRemote": 27, "Level1Map": 11, "Level1CarInPanel": 10,
              "Level1Card": 6, "Level1NetHit": 25, "Level1Icon3": 2, "Level1Icon4": 27, "Level1Icon6": 11, "Level1Icon12": 25,
              "Level1Icon16": 6}
    for name, n in counts.items():
        reqs.append({"symbol": name, "minStates": n})
    return reqs
