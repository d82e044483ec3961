"""The shell's symbols: its views (the states of Main) with every element the code addresses,
the label elements (a picture and a centred text box `txt`), the tiles, the panels and the
language picker. `art` maps a picture's name to its art id, or to (art id, at) for pictures
drawn centred."""
import math

from kit.registry import symbol

import controls
import panels
import tiles
from look import FACE_DY
from palette import BROWN_TEXT, CREAM_LIGHT, GOLD_LIGHT, WHITE

FLAG_CODES = ["en", "pt", "ru", "ro", "rm", "it", "jb", "fr", "ch", "ar", "in", "sp", "hi", "ne", "ko", "cz",
              "po", "sv", "da", "he", "tr", "vi", "ea", "fp", "gk", "kh", "la", "my", "pn", "sa", "sk", "ti", "un"]

# The label elements (see shell/label_table.cpp for their keys), and the text fields the shell
# fills itself.
LABEL_SYMBOLS = {"PlayButton", "TitleLabel", "ExitQuestion", "ExitYesButton", "ExitNoButton", "SoundSwitch",
                 "LevelCompleteLabel", "OptionsHeading", "MenuButton", "WalkthroughButton", "LevelSelectButton",
                 "LevelSelectHeading", "NextButton", "MoreGamesButton", "MoreEscapeGames", "ReplayButton",
                 "CongratulationLabel", "OverAllTimeLabel", "GameScoreLabel", "LevelScoreLabel"}


def child(name, sym, x=0, y=0, **kw):
    c = {"name": name, "symbol": sym, "x": x, "y": y}
    c.update(kw)
    return c


def text(name, w, h, size, colour=WHITE, align="center", bold=True):
    return symbol(name, {"text": {"w": w, "h": h, "size": size, "colour": colour, "align": align, "bold": bold, "value": ""}})


def centred_text(label_symbol, w, h, size, colour=WHITE, dx=0, dy=0, align="center", bold=True):
    """The `txt` child of a label: a text box centred on (dx, dy)."""
    return child("txt", text(label_symbol + "_txt", w, h, size, colour, align, bold), dx - w / 2, dy - h / 2)


class Symbols:
    def __init__(self, art):
        self.art = art

    def drawn(self, name):
        """The "art" and "at" of a picture."""
        a = self.art[name]
        return {"art": a[0], "at": a[1]} if isinstance(a, tuple) else {"art": a}

    def picture(self, sym, art_name, hit=None, blocker=False, **extra):
        d = self.drawn(art_name)
        if hit:
            d["hit"] = hit
        if blocker:
            d["blocker"] = True
        d.update(extra)
        return symbol(sym, d)

    def label(self, sym, art_name=None, box=None, children=(), hit=None, **text_kw):
        """A label element: its picture, then `children`, then its text box (w, h, size) on top."""
        d = self.drawn(art_name) if art_name else {}
        d["children"] = list(children) + ([centred_text(sym, *box, **text_kw)] if box else [])
        if hit:
            d["hit"] = hit
        return symbol(sym, d)

    # --- groups --------------------------------------------------------------------------
    def plain_pictures(self):
        p = self.picture
        p("BackgroundTitle", "bg_title")
        p("BackgroundScreens", "bg_screens")
        p("BackgroundLoading", "bg_loading")
        p("BackgroundPlay", "bg_play")
        p("StopPanel", "stop_panel", blocker=True)
        p("TitleRibbon", "title_ribbon")
        p("HeadingRibbon", "heading_ribbon")
        p("BannerRibbon", "banner_ribbon")
        p("DoorOpen", "door_open")
        p("Trophy", "trophy")
        p("FiveDoors", "five_doors")
        p("ScorePlate", "score_plate")
        p("ScoreBoard", "score_board")
        p("PillarLeft", "pillar_left", blocker=True)
        p("PillarRight", "pillar_right", blocker=True)
        p("OptionsButton", "icon_options", hit=[-38, -42, 76, 84])
        p("OptionsCover", "ophide", hit=[-38, -42, 76, 84], blocker=True)
        p("CloseButton", "icon_close", hit=[-40, -44, 80, 88])
        p("ArrowLeft", "arrow_left", hit=[-50, -60, 100, 120])
        p("ArrowRight", "arrow_right", hit=[-50, -60, 100, 120])
        p("ChevronUp", "chevron_up", hit=[-50, -44, 100, 88])
        p("ChevronDown", "chevron_down", hit=[-50, -44, 100, 88])
        p("NextArrowButton", "icon_next", hit=[-100, -45, 200, 90])
        p("StoreButton", "icon_store", hit=[-46, -48, 92, 96])
        p("RateStarButton", "icon_rate", hit=[-46, -48, 92, 96])
        p("RateStarPicture", "rate_star")
        p("PreloaderKeyhole", "preloader_keyhole")
        p("PreloaderDot", "preloader_dot")
        p("MoreGamesBack", "more_games_back")
        p("MoreGamesFrame", "more_games_frame")
        p("MoreGamesIcon", "more_games_icon")
        for name in ("walkthrough", "menu", "levels", "replay", "sound_on", "sound_off"):
            p("Icon_" + name, "icon_" + name)
        symbol("Container", {})

    def rate_button(self):
        """The rate button: a star with the badge of the current language, one piece. Its child
        Rate shows one flag per language index in the badge's gold bezel."""
        bx, by = controls.BADGE_AT
        flags = [child("flag", "Flag", bx, by, scale=controls.BADGE_FLAG_SCALE, state=i, **{"in": i}) for i in range(1, 34)]
        symbol("Flag", {"at": [-30, -20], "states": [{"label": c, "art": self.art["flag_" + c]} for c in FLAG_CODES]})
        self.picture("RateBadge", "rate_badge")
        symbol("RatePicture", {"states": 33, "children": flags + [child("bezel", "RateBadge", bx, by)]})
        d = self.drawn("rate_button")
        d["children"] = [child("Rate", "RatePicture", 0, 0)]
        d["hit"] = [-56, -58, 112, 116]
        symbol("RateButton", d)

    def labels(self):
        L = self.label
        L("PlayButton", "button_play", (290, 80, 48), dy=FACE_DY)
        L("TitleLabel", None, (1040, 90, 56), colour=GOLD_LIGHT)
        L("ExitQuestion", None, (540, 70, 40), colour=BROWN_TEXT)
        L("ExitYesButton", "button_small", (180, 56, 34), dy=FACE_DY)
        L("ExitNoButton", "button_small", (180, 56, 34), dy=FACE_DY)
        socket_x, label_x = controls.icon_pill_socket_x(), controls.icon_label_centre()
        sound = self.drawn("button_icon")
        sound.update({"states": ["on", "off"],
                      "children": [child("icon_on", "Icon_sound_on", socket_x, FACE_DY, **{"in": 1}),
                                   child("icon_off", "Icon_sound_off", socket_x, FACE_DY, **{"in": 2}),
                                   centred_text("SoundSwitch", 300, 54, 30, WHITE, label_x, FACE_DY)]})
        symbol("SoundSwitch", sound)
        L("LevelCompleteLabel", None, (960, 90, 54), colour=GOLD_LIGHT)
        L("OptionsHeading", None, (420, 64, 44), colour=BROWN_TEXT)
        for sym, icon in (("MenuButton", "menu"), ("WalkthroughButton", "walkthrough"), ("LevelSelectButton", "levels"),
                          ("ReplayButton", "replay")):
            L(sym, "button_icon", (300, 54, 30), children=[child("icon", "Icon_" + icon, socket_x, FACE_DY)],
              dx=label_x, dy=FACE_DY)
        L("LevelSelectHeading", None, (760, 70, 46), colour=GOLD_LIGHT)
        L("NextButton", "button_medium", (270, 60, 34), dy=FACE_DY)
        L("MoreGamesButton", "button_wide", (370, 60, 30), dy=FACE_DY)
        self.picture("EscapeButton", "button_wide")
        L("MoreEscapeGames", None, (370, 60, 30), children=[child("escape_btn", "EscapeButton", 0, 0)], dy=FACE_DY)
        L("CongratulationLabel", None, (960, 90, 60), colour=GOLD_LIGHT)
        L("OverAllTimeLabel", None, (460, 56, 34), colour=CREAM_LIGHT, align="right")
        L("GameScoreLabel", None, (460, 56, 34), colour=CREAM_LIGHT, align="right")
        L("LevelScoreLabel", None, (600, 56, 36), colour=CREAM_LIGHT)
        for n in range(1, 6):
            L("RoomTileLabel%d" % n, None, (300, 56, 34), colour=BROWN_TEXT)
        for n in (1, 2, 3, 5, 7, 9):
            L("LevelCountLabel%d" % n, None, (200, 40, 22), colour=BROWN_TEXT, align="left")
        for n in range(1, 18):
            L("StageLabel%d" % n, None, (300, 56, 34), colour=BROWN_TEXT)
        text("ScoreText", 320, 60, 40, GOLD_LIGHT)
        text("CaptionText", 120, 50, 24, CREAM_LIGHT, "left")
        text("PickerText", 200, 44, 24, BROWN_TEXT, "left")
        text("EntryText", 150, 40, 20, BROWN_TEXT, "left")

    def check_box(self):
        symbol("CheckBox", {"states": [{"label": "clear", "art": self.art["checkbox_clear"][0]},
                                       {"label": "ticked", "art": self.art["checkbox_ticked"][0]}],
                            "at": self.art["checkbox_clear"][1], "children": [child("label", "CaptionText", 44, -25)],
                            "hit": [-40, -40, 170, 80]})

    def preloader(self):
        """The lock of the loading view's door with three motes of its light rising under it in turn, looping."""
        dots = []
        for i in range(3):
            keys = []
            for st in range(1, 25):
                lift = max(0.0, math.sin(((st - 1 - i * 4) % 24) / 24.0 * 2 * math.pi))
                keys.append({"state": st, "y": 110 - 26 * lift, "alpha": 0.55 + 0.45 * lift})
            dots.append(child("dot%d" % (i + 1), "PreloaderDot", -40 + i * 40, 110, keys=keys))
        symbol("PreloaderClass", {"states": 24, "loop": True, "children": [child("keyhole", "PreloaderKeyhole", 0, -20)] + dots})

    def picker(self):
        box = self.drawn("combobox")
        box.update({"hit": [-160, -38, 320, 76], "children": [child("flag", "Flag", -118, -2), child("txt", "PickerText", -80, -24)]})
        symbol("LanguageBox", box)
        entry = self.drawn("langbox_entry")
        entry["children"] = [child("flag", "Flag", -70, -2, scale=0.8), child("txt", "EntryText", -36, -20)]
        symbol("LanguageEntry", entry)
        entries = [child("lb%d" % (i + 1), "LanguageEntry", 132 + (i % 5) * 222, 60 + (i // 5) * 78) for i in range(33)]
        listing = self.drawn("langbox")
        listing["at"] = [-controls.MARGIN, -controls.MARGIN]
        listing["children"] = entries
        symbol("LanguageList", listing)

    def level_tiles(self):
        """The tiles, each its scene, the lock over a locked room, its frame and its caption."""
        scene_at = [tiles.PIC_X - tiles.TILE_W / 2, tiles.PIC_Y - tiles.TILE_H / 2]
        hit = [-tiles.TILE_W / 2, -tiles.TILE_H / 2, tiles.TILE_W, tiles.TILE_H]
        for name in ["room%d" % n for n in range(1, 6)] + ["game_" + m for m in tiles.GAME_MOTIFS] + ["game_own", "lock"]:
            self.picture("Scene_" + name, name)
        for metal in ("gilt", "pewter"):
            self.picture("TileFrame_" + metal, "frame_" + metal, at=tiles.tile_at())
        strip = []
        for n in range(1, 23):
            page, slot = (n - 1) // 2, (n - 1) % 2
            strip.append(child("levl%d" % n, "Tile%d" % n, 549 - 195 + slot * 390 + page * 810, 0))
        for n in range(1, 6):
            symbol("Tile%d" % n, {"hit": hit, "states": ["locked", "open"], "children": [
                child("scene", "Scene_room%d" % n, *scene_at),
                child("lock", "Scene_lock", *scene_at, **{"in": "locked"}),
                child("frame", "TileFrame_pewter", **{"in": "locked"}),
                child("frame", "TileFrame_gilt", **{"in": "open"}),
                child("caption", "RoomTileLabel%d" % n, 0, 160)]})
        for n in range(6, 23):
            scene = "Scene_game_" + ("own" if n == 10 else tiles.GAME_MOTIFS[n - 6])
            symbol("Tile%d" % n, {"hit": hit, "states": ["plain", "open"], "children": [
                child("scene", scene, *scene_at),
                child("frame", "TileFrame_gilt"),
                child("caption", "StageLabel%d" % (n - 5), 0, 160)]})
        symbol("LevelStrip", {"children": strip})
        symbol("LevelCarousel", {"children": [child("comlevel", "LevelStrip", 51, 0)]})

    def more_games_panel(self):
        links = [child("link%d" % k, "MoreGamesEntry%d" % k, -200 + (k - 1) % 2 * 400, -81 + (k - 1) // 2 * 162)
                 for k in range(1, 18)]
        self.picture("ThumbEdge", "thumb_edge")
        for motif in tiles.GAME_MOTIFS:
            symbol("Thumb_" + motif, {"children": [child("scene", "Scene_game_" + motif, scale=0.4), child("edge", "ThumbEdge")]})
        self.picture("EntryStars", "entry_stars", at=[-62, -15])
        for k in range(1, 18):
            ch = [child("picture", "Thumb_" + tiles.GAME_MOTIFS[17 - k], -180, -62)]
            count = {1: 1, 2: 2, 3: 3, 4: 5, 5: 7, 6: 9}.get(k)
            if count:
                ch.append(child("levels", "LevelCountLabel%d" % count, 40, -30))
            ch.append(child("stars", "EntryStars", 70, 30))
            d = self.drawn("more_games_entry")
            d.update({"hit": [-190, -70, 380, 140], "children": ch})
            symbol("MoreGamesEntry%d" % k, d)
        symbol("MoreGamesList", {"children": links})
        symbol("MoreGamesPanel", {"children": [
            child("back", "MoreGamesBack"),
            child("clip_mc", "MoreGamesList", 0, 0),
            child("frame", "MoreGamesFrame"),
            child("heading", "MoreGamesIcon", 0, -252),
            child("down_mc", "ChevronUp", 340, -250),
            child("up_mc", "ChevronDown", 340, 250),
            child("close_mc", "CloseButton", -370, -252),
        ]})

    def dialogs(self):
        panel = self.drawn("options_panel")
        walk_y, menu_y, levels_y, sound_y = panels.OPTIONS_BUTTON_YS
        panel["children"] = [
            child("heading", "OptionsHeading", 0, panels.OPTIONS_HEADING_Y),
            child("closeOp", "CloseButton", 208, panels.OPTIONS_HEADING_Y),
            child("walk_mc", "WalkthroughButton", 0, walk_y),
            child("menuBtn", "MenuButton", 0, menu_y),
            child("levelSelectBtn", "LevelSelectButton", 0, levels_y),
            child("sound", "SoundSwitch", 0, sound_y),
        ]
        symbol("OptionsPanel", panel)
        exit_dialog = self.drawn("exit_dialog")
        exit_dialog["children"] = [child("aru", "ExitQuestion", 0, -58), child("yes_btn", "ExitYesButton", -130, 62),
                                   child("no_btn", "ExitNoButton", 130, 62)]
        symbol("ExitDialog", exit_dialog)
        # the rating prompt's own look
        text("RatingTitleText", 640, 64, 40, BROWN_TEXT)
        text("RatingMessageText", 640, 90, 28, BROWN_TEXT, bold=False)
        text("RatingButtonText", 200, 50, 22, WHITE)
        symbol("RatingTitle", {"children": [child("txt", "RatingTitleText", -320, -32)]})
        symbol("RatingMessage", {"children": [child("txt", "RatingMessageText", -320, -45)]})
        button = self.drawn("button_rating")
        button["children"] = [child("txt", "RatingButtonText", -100, -25 + FACE_DY)]
        symbol("RatingButton", button)
        box = self.drawn("rating_dialog")
        box["children"] = [child("star", "RateStarPicture", 0, -160)]
        symbol("RatingDialogBox", box)
        symbol("RatingDialog", {"children": [
            child("shade", "StopPanel"),
            child("box", "RatingDialogBox", 600, 350),
            child("title", "RatingTitle", 600, 268),
            child("message", "RatingMessage", 600, 345),
            child("rate_now", "RatingButton", 370, 470),
            child("later", "RatingButton", 600, 470),
            child("decline", "RatingButton", 830, 470),
        ]})

    def main(self):
        """Main: the shell's views, in order, and what each shows."""
        views = [None, None, "playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"]
        ch = []

        def on(view, name, sym, x=0, y=0, **kw):
            kw["in"] = view
            ch.append(child(name, sym, x, y, **kw))

        for v in (1, 2):
            on(v, "background", "BackgroundLoading")
        on(1, "preloader", "PreloaderClass", 600, 330)
        on(2, "transition", "PreloaderKeyhole", 600, 310)
        # title
        on("playPage", "background", "BackgroundTitle")
        on("playPage", "ribbon", "TitleRibbon", 600, 84)
        on("playPage", "title1", "TitleLabel", 600, 82)
        on("playPage", "play_btn", "PlayButton", 600, 470)
        on("playPage", "Rate_mc", "RateButton", 1110, 610)
        on("playPage", "combobox", "LanguageBox", 185, 628)
        on("playPage", "langbox", "LanguageList", 25, 0)
        # level select
        on("levelpage", "background", "BackgroundScreens")
        on("levelpage", "coml", "LevelCarousel", 0, 330)
        on("levelpage", "pillarLeft", "PillarLeft", -5, 0)
        on("levelpage", "pillarRight", "PillarRight", 1005, 0)
        on("levelpage", "ribbon", "HeadingRibbon", 600, 64)
        on("levelpage", "heading", "LevelSelectHeading", 600, 62)
        on("levelpage", "nextlevel", "ArrowLeft", 95, 330)
        on("levelpage", "prevlevel", "ArrowRight", 1105, 330)
        on("levelpage", "more_btn", "MoreGamesButton", 395, 634)
        on("levelpage", "moreEscape_mc", "MoreEscapeGames", 805, 634)
        # playing screen
        on("addlevel", "background", "BackgroundPlay")
        on("addlevel", "cont_mc", "Container", 0, 0)
        on("addlevel", "options", "OptionsButton", 1162, 42)
        on("addlevel", "ophide", "OptionsCover", 1162, 42)
        # level complete
        on("escapepage", "background", "BackgroundScreens")
        on("escapepage", "door", "DoorOpen", 600, 292)
        on("escapepage", "ribbon", "BannerRibbon", 600, 86)
        on("escapepage", "levelcom", "LevelCompleteLabel", 600, 84)
        on("escapepage", "scoreHeading", "LevelScoreLabel", 600, 456)
        on("escapepage", "scorePlate", "ScorePlate", 600, 516)
        on("escapepage", "levelscore_txt", "ScoreText", 440, 486)
        on("escapepage", "nextbtnn", "NextButton", 600, 630)
        on("escapepage", "more_btn", "MoreGamesButton", 230, 634)
        on("escapepage", "Rate_mc", "RateButton", 1110, 610)
        # game complete
        on("scorepage", "background", "BackgroundScreens")
        on("scorepage", "trophy", "Trophy", 600, 238)
        on("scorepage", "ribbon", "BannerRibbon", 600, 78)
        on("scorepage", "congratulation", "CongratulationLabel", 600, 76)
        on("scorepage", "board", "ScoreBoard", 600, 470)
        on("scorepage", "timeHeading", "OverAllTimeLabel", 380, 428)
        on("scorepage", "timePlate", "ScorePlate", 790, 428)
        on("scorepage", "totaltime_mc", "ScoreText", 630, 398)
        on("scorepage", "scoreHeading", "GameScoreLabel", 380, 512)
        on("scorepage", "scorePlate", "ScorePlate", 790, 512)
        on("scorepage", "totalscore_mc", "ScoreText", 630, 482)
        on("scorepage", "nextbtnn1", "NextArrowButton", 600, 630)
        on("scorepage", "more_btn", "MoreGamesButton", 230, 634)
        on("scorepage", "Rate_mc", "RateButton", 1110, 610)
        # final screen
        on("compage", "background", "BackgroundScreens")
        on("compage", "doors", "FiveDoors", 600, 150)
        on("compage", "box1", "CheckBox", 335, 320)
        on("compage", "box2", "CheckBox", 535, 320)
        on("compage", "box3", "CheckBox", 735, 320)
        on("compage", "Again_btn", "ReplayButton", 600, 425)
        on("compage", "level_btn", "LevelSelectButton", 600, 525)
        on("compage", "try_btn", "StoreButton", 290, 475)
        on("compage", "try_btn2", "StoreButton", 910, 475)
        on("compage", "rate_btn", "RateStarButton", 600, 628)
        on("compage", "more_btn", "MoreGamesButton", 230, 634)
        on("compage", "Rate_mc", "RateButton", 1110, 610)
        # the more-games panel on its four screens, parked below the stage
        for v in ("levelpage", "escapepage", "scorepage", "compage"):
            on(v, "gamesPanel_mc", "MoreGamesPanel", 600, 1500)
        # the full-screen blocker of every view; on the playing screen under the options panel
        for v in range(1, 9):
            on(v, "stopPanel", "StopPanel", 0, 0, visible=False)
        on("addlevel", "optionsPanel", "OptionsPanel", 600, -350)
        # the exit dialog, on every view, not shown until the back key
        ch.append(child("gamesClose_mc", "ExitDialog", 600, 1500, visible=False))
        # views 1 and 2 have no label
        symbol("Main", {"states": [{"art": None} if v is None else {"label": v} for v in views], "children": ch})


def define(art):
    s = Symbols(art)
    s.plain_pictures()
    s.rate_button()
    s.labels()
    s.check_box()
    s.preloader()
    s.picker()
    s.level_tiles()
    s.more_games_panel()
    s.dialogs()
    s.main()


def requirements():
    """What the shell's code addresses, for the asset validator."""
    req = [
        {"symbol": "Main", "minStates": 8,
         "labels": ["playPage", "levelpage", "addlevel", "escapepage", "scorepage", "compage"],
         "children": ["gamesClose_mc.aru.txt", "gamesClose_mc.yes_btn.txt", "gamesClose_mc.no_btn.txt",
                      "play_btn.txt", "title1.txt", "combobox", "langbox", "Rate_mc.Rate", "stopPanel", "coml.comlevel",
                      "nextlevel", "prevlevel", "more_btn.txt", "moreEscape_mc.escape_btn", "gamesPanel_mc", "cont_mc",
                      "options", "ophide", "optionsPanel", "levelscore_txt", "nextbtnn", "totaltime_mc",
                      "totalscore_mc", "nextbtnn1", "Again_btn", "level_btn", "try_btn", "try_btn2", "rate_btn",
                      "box1.label", "box2.label", "box3.label", "preloader"]},
        {"symbol": "PlayButton", "children": ["txt"]},
        {"symbol": "TitleLabel", "children": ["txt"]},
        {"symbol": "RateButton", "children": ["Rate"]},
        {"symbol": "RatePicture", "minStates": 33},
        {"symbol": "Flag", "minStates": 33, "labels": FLAG_CODES},
        {"symbol": "LanguageBox", "children": ["txt", "flag"]},
        {"symbol": "LanguageList", "children": ["lb%d.%s" % (i, c) for i in range(1, 34) for c in ("txt", "flag")]},
        {"symbol": "LevelCarousel", "children": ["comlevel"] + ["comlevel.levl%d" % n for n in range(1, 23)]},
        {"symbol": "MoreGamesPanel", "children": ["clip_mc", "up_mc", "down_mc", "close_mc"] +
         ["clip_mc.link%d" % k for k in range(1, 18)]},
        {"symbol": "OptionsPanel", "children": ["closeOp", "walk_mc", "menuBtn", "levelSelectBtn", "sound"]},
        {"symbol": "SoundSwitch", "minStates": 2, "children": ["txt"]},
        {"symbol": "MoreEscapeGames", "children": ["escape_btn", "txt"]},
        {"symbol": "CheckBox", "minStates": 2, "children": ["label"]},
        {"symbol": "RatingDialog", "children": ["title.txt", "message.txt", "rate_now.txt", "later.txt", "decline.txt"]},
    ]
    for n in range(1, 23):
        req.append({"symbol": "Tile%d" % n, "minStates": 2})
    return req
