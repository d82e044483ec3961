// The level select screen "levelpage": the carousel of 22 tiles on 11 pages, the room tiles
// up to the unlock count, and the other games' tiles.
#include "runtime/names.h"
#include "shell/main.h"
#include "shell/shell_elements.h"

namespace shell {

void Main::levelpageEntry() {
    clearScreenKeys();
    hideStopPanel();
    if (auto* more = screenElement("more_btn")) more->onClick([this](rt::Element&) { slideMoreGamesIn(); });
    // Filled before the tiles get their handlers, since openOtherGame() reads the links from this
    // copy.
    otherGameLinks_ = settings_.otherGameLinks;
    if (auto* escape = screenElement("moreEscape_mc.escape_btn"))
        escape->onClick([this](rt::Element&) {
            if (services_.links) services_.links->open(settings_.makerStoreSearch);
        });
    ++carouselMoves_;  // a move under way when the player left frees no arrows here
    // stripX_ is where the last move was heading, so the strip stands on the right page even if
    // the player left halfway through it.
    if (auto* strip = screenElement("coml.comlevel")) strip->setX(stripX_);
    // "nextlevel" leads to earlier pages and "prevlevel" to later ones, so the first page hides
    // the former and the last page the latter.
    if (carouselPage_ == 0)
        if (auto* arrow = screenElement("nextlevel")) arrow->setVisible(false);
    if (carouselPage_ == kLastPage)
        if (auto* arrow = screenElement("prevlevel")) arrow->setVisible(false);
    armCarouselArrows();
    // Tiles above the unlock count keep the state the layout gave them and get no press handler
    // here. The second test stops at tile 22 even if the count is higher.
    for (int n = 1; n <= records_.selectCnt && n <= kTiles; ++n) {
        auto* tile = screenElement("coml.comlevel.levl" + std::to_string(n));
        if (!tile) continue;
        tile->gotoAndStop(2);
        tile->setEnabled(true);
        tile->onPress([this](rt::Element& t) { levelSelected(t); });
    }
    for (int n = Settings::kFirstOtherGameTile; n <= kTiles; ++n)
        if (auto* tile = screenElement("coml.comlevel.levl" + std::to_string(n)))
            tile->onClick([this](rt::Element& t) { openOtherGame(t); });
}

// Called when the screen is shown and at the end of the latest move; arming both arrows is
// harmless at either end, where one of them is hidden.
void Main::armCarouselArrows() {
    if (auto* arrow = screenElement("nextlevel")) {
        arrow->setEnabled(true);
        arrow->onPress([this](rt::Element&) { showEarlierPage(); });
    }
    if (auto* arrow = screenElement("prevlevel")) {
        arrow->setEnabled(true);
        arrow->onPress([this](rt::Element&) { showLaterPage(); });
    }
}

// Both arrows are dead while the strip moves. A press in that time would take a position halfway
// through as its start, and the strip would come to rest between two pages.
void Main::disarmArrows() {
    for (const char* name : {"nextlevel", "prevlevel"})
        if (auto* arrow = screenElement(name)) {
            arrow->setEnabled(false);
            arrow->onPress({});
        }
}

void Main::showLaterPage() {
    disarmArrows();
    auto* strip = screenElement("coml.comlevel");
    if (strip && carouselPage_ >= 0 && carouselPage_ <= 12) {
        ++carouselPage_;
        // The target counts from the strip's resting place: page 0 stands at 51, page 1 at 51 -
        // 810 = -759, page 2 at -1569.
        moveCarouselTo(*strip, strip->x() - kPageWidth);
    }
    // Reaching the last page hides the arrow just pressed; any other page shows the opposite one,
    // which page 0 had hidden.
    if (carouselPage_ == kLastPage) {
        if (auto* arrow = screenElement("prevlevel")) arrow->setVisible(false);
    } else if (auto* arrow = screenElement("nextlevel")) {
        arrow->setVisible(true);
    }
}

void Main::showEarlierPage() {
    disarmArrows();
    auto* strip = screenElement("coml.comlevel");
    if (strip && carouselPage_ > 0 && carouselPage_ <= 12) {
        --carouselPage_;
        moveCarouselTo(*strip, strip->x() + kPageWidth);
    }
    // Mirrors showLaterPage(): page 0 hides this arrow, and any other page brings back the one the
    // last page had hidden.
    if (carouselPage_ == 0) {
        if (auto* arrow = screenElement("nextlevel")) arrow->setVisible(false);
    } else if (auto* arrow = screenElement("prevlevel")) {
        arrow->setVisible(true);
    }
}

void Main::moveCarouselTo(rt::Element& strip, double x) {
    // Stored before the move starts, so it always agrees with carouselPage_, which has already
    // changed.
    stripX_ = x;
    // The move remembers its own number. If another move or a new showing has raised the counter
    // by the time it ends, the numbers differ and the arrows are left alone.
    int move = ++carouselMoves_;
    stage_.tweens().to(strip.shared_from_this(), {{rt::Property::X, x}}, kPageMoveMs, [this, move, alive = std::weak_ptr<int>(alive_)] {
        // A move left behind when the player left the level select may end in the middle of
        // a later one: only the latest move frees the arrows.
        if (!alive.expired() && move == carouselMoves_) armCarouselArrows();
    });
}

void Main::levelSelected(rt::Element& tile) {
    // The tile's name holds the room: "levl7" gives 7. lev_ is set before the switch, so that the
    // entry steps of "addlevel" find the room chosen.
    auto n = rt::numberAfterPrefix(tile.name(), 4);
    if (!n) return;
    lev_ = *n;
    showScreen("addlevel");
}

void Main::openOtherGame(rt::Element& tile) {
    int n = trailingNumber(tile.name());
    // The range check also guards the array, whose last index is kTiles.
    if (n < Settings::kFirstOtherGameTile || n > kTiles || !services_.links) return;
    services_.links->open(otherGameLinks_[static_cast<std::size_t>(n)]);
}

void Main::slideMoreGamesIn() {
    // The move ends at a fixed height, so asking again while the panel is in leaves it where it
    // is.
    if (auto* panel = screenElement("gamesPanel_mc"))
        stage_.tweens().to(panel->shared_from_this(), {{rt::Property::Y, kPanelInY}}, kPanelMoveMs);
}

}  // namespace shell
