#!/usr/bin/env python3
"""Draws the shell's pictures (assets/art/shell/*.svg) and writes its symbols
(assets/symbols/shell/shell.json) and requirements (assets/requires/shell.json).

Run from anywhere: python3 shell/art/generate_art.py
The shell has one palette for all its screens (palette.py) and one look (look.py): a night-blue
hall with gold trim, cream paper panels, raised coral buttons with centred labels, light from
the top left, soft shadows, a fine grain and a vignette. No words in any picture: every word is
a label element."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "art"))

from kit import registry  # noqa: E402
from kit.output import ROOT, write_assets  # noqa: E402

registry.PREFIX = "shell/"

import controls  # noqa: E402
import flags  # noqa: E402
import panels  # noqa: E402
import pictures  # noqa: E402
import screens  # noqa: E402
import symbols  # noqa: E402
import tiles  # noqa: E402


def draw_all():
    """Every picture; returns their art ids (or (art id, at)) by name."""
    art = {}
    art["bg_title"] = screens.background_title()
    art["bg_screens"] = screens.background_screens()
    art["bg_loading"] = screens.background_loading()
    art["bg_play"] = screens.background_play()
    art["stop_panel"] = screens.stop_panel()
    for side, a in screens.curtains().items():
        art["pillar_" + side] = a
    art.update(controls.buttons())
    art.update(controls.check_boxes())
    art.update(controls.picker_parts())
    art.update(controls.icons())
    art.update(panels.panels())
    for key, a in pictures.preloader_parts().items():
        art["preloader_" + key] = a
    pics = pictures.completion_pictures()
    art["door_open"], art["trophy"], art["five_doors"] = pics["door"], pics["trophy"], pics["doors"]
    art.update(pictures.small_pictures())
    for code, a in flags.flags().items():
        art["flag_" + code] = a
    art.update(tiles.pictures())
    return art


def main():
    symbols.define(draw_all())
    write_assets("shell")
    with open(os.path.join(ROOT, "assets", "requires", "shell.json"), "w") as f:
        json.dump({"requires": symbols.requirements()}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
