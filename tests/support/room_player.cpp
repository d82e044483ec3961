/*
 * Plays a room through a GameSession by reading what the game shows and tapping accordingly. The
 * shown room is looked up afresh for each step, and it supplies the names of icons, arrows and
 * close buttons. use() and openPanel() build on select(), while the dial, tile and memory solvers
 * read element states to choose their taps. A step that fails is reported through the session and
 * ends the sequence at once.
 */
#include "tests/support/room_player.h"

#include "runtime/input.h"

namespace testing_support {

std::string RoomPlayer::icon(int item) {
    engine::Room* shown = shownRoom();
    return (shown ? shown->definition().bar.iconPrefix : std::string("stobj")) + std::to_string(item);
}

// Falls back in two stages: without a panel definition the name is "close" plus the number, and if
// the button cannot be found inside the panel its bare name is used. The tap that follows then
// reports a name that leads nowhere.
std::string RoomPlayer::closeButton(int item) {
    engine::Room* shown = shownRoom();
    const engine::PanelDef* panel = shown ? shown->panelOf(item) : nullptr;
    if (!panel) return "close" + std::to_string(item);
    // Found inside its own panel: in room 5 every panel's close button is named "close".
    rt::Element* element = shown->panelElement(item);
    rt::Element* button = element ? engine::Room::inside(*element, panel->closeButton) : nullptr;
    return button ? button->path() : panel->closeButton;
}

// Without a fixed name the shell is asked for its current level every time, so the answer follows
// the game from room to room. The result is nullptr both when nothing has that name and when the
// element is not a Room.
engine::Room* RoomPlayer::shownRoom() {
    std::string name = room_;
    if (name.empty()) {
        json lev = game_.shell()["lev"];
        name = "level" + std::to_string(lev.is_number() ? lev.get<int>() : 0);
    }
    return dynamic_cast<engine::Room*>(game_.resolve(name));
}

// An empty bar and a missing room both give an empty list; only the missing room is reported.
std::vector<int> RoomPlayer::held() {
    engine::Room* shown = shownRoom();
    if (!shown) {
        game_.fail("no room is shown");
        return {};
    }
    return shown->inventory().items();
}

bool RoomPlayer::select(int item) {
    rt::Element* e = game_.resolve(icon(item));
    if (!e || !e->visible()) return game_.fail("item " + std::to_string(item) + " is not on the bar");
    // An icon on a later page lies right of the stage; one on an earlier page is parked above it.
    for (int guard = 0; guard < 12; ++guard) {
        // Measured again on every round, because each tap on an arrow moves the icons. The guard
        // limits the paging to twelve taps, so an icon that never comes into view cannot loop
        // forever.
        rt::Point centre = e->stageHitArea().centre();
        bool earlier = centre.y < 0;
        bool later = centre.x > rt::Stage::kWidth;
        // Hit testing does not stop at the stage's edge: an icon off it is on another page.
        if (!earlier && !later && rt::InputRouter::hitTest(game_.stage().root(), centre) == e) break;
        if (!earlier && !later) return game_.fail("the icon of item " + std::to_string(item) + " is covered");
        engine::Room* shown = shownRoom();
        engine::BarNames bar = shown ? shown->definition().bar : engine::BarNames{};
        if (!game_.tap(earlier ? bar.prev : bar.next)) return false;
    }
    if (!game_.tap(icon(item))) return false;
    // Selected: the icon glows; or its panel opened and the icon left the bar meanwhile.
    return game_.check(e->glow().has_value() || !e->visible(), "item " + std::to_string(item) + " was not selected");
}

bool RoomPlayer::use(int item, int target) { return use(item, "hitstobj" + std::to_string(target)); }

bool RoomPlayer::use(int item, const std::string& target) { return select(item) && game_.tap(target); }

bool RoomPlayer::openPanel(int item) {
    if (!select(item)) return false;
    // One millisecond beyond kPanelMs, so that the wait ends after the panel's movement and not on
    // its last moment.
    game_.wait(kPanelMs + 1);
    return true;
}

bool RoomPlayer::closePanel(int item) {
    if (!game_.tap(closeButton(item))) return false;
    game_.wait(kPanelMs + 1);
    return true;
}

bool RoomPlayer::setDials(const std::string& prefix, const std::vector<int>& combination, int states, const std::string& buttons) {
    for (std::size_t i = 0; i < combination.size(); ++i) {
        std::string n = std::to_string(i + 1);
        std::string dial = prefix + n;
        std::string presser = buttons.empty() ? dial : buttons + n;
        // The remainder is taken twice because C++ keeps the sign of a negative one. With 10
        // states, a dial showing 8 and a wanted 1, -7 % 10 is -7, and adding 10 gives 3 presses.
        // `states` must not be 0.
        int presses = ((combination[i] - game_.state(dial)) % states + states) % states;
        for (int p = 0; p < presses; ++p)
            if (!game_.tap(presser)) return false;
    }
    return true;
}

bool RoomPlayer::hold(const std::string& path, int ticks) {
    rt::Element* meant = game_.resolve(path);
    if (!meant) return game_.fail("no element " + path + " to hold");
    std::string meantPath = meant->path();
    json pressed = game_.run("press " + path);
    // run() has already reported the error, so this only stops the step.
    if (pressed.contains("error")) return false;
    std::string hit = pressed["hit"].is_string() ? pressed["hit"].get<std::string>() : std::string("nothing");
    if (hit != meantPath) return game_.fail("a press on " + path + " reached " + hit + " instead of " + meantPath);
    game_.run("ticks " + std::to_string(ticks));
    game_.run("release " + path);
    return true;
}

// Works like a selection sort: tiles before k are settled, so the wanted piece is sought only
// after k. Tiles showing 2, 3, 1 become 1, 3, 2 and then 1, 2, 3, which makes 4 taps. States are
// read from the game each time, so a swap must show in them as soon as the second tap is done.
int RoomPlayer::solveTiles(const std::string& prefix, int tiles, std::vector<int> order) {
    if (order.empty())
        for (int k = 1; k <= tiles; ++k) order.push_back(k);
    // A shorter order would be read past its end below.
    if (static_cast<int>(order.size()) != tiles) {
        game_.fail("the tile order names " + std::to_string(order.size()) + " pieces for " + std::to_string(tiles) + " tiles");
        return 0;
    }
    int taps = 0;
    for (int k = 1; k <= tiles; ++k) {
        std::string here = prefix + std::to_string(k);
        int wanted = order[static_cast<std::size_t>(k - 1)];
        if (game_.state(here) == wanted) continue;
        bool swapped = false;
        for (int j = k + 1; j <= tiles && !swapped; ++j) {
            std::string there = prefix + std::to_string(j);
            if (game_.state(there) != wanted) continue;
            if (!game_.tap(here) || !game_.tap(there)) return 0;
            taps += 2;
            swapped = true;
        }
        if (!swapped) {
            game_.fail("no tile after " + here + " shows piece " + std::to_string(wanted));
            return 0;
        }
    }
    return taps;
}

int RoomPlayer::solveMemory(const std::string& prefix, int cards) {
    constexpr int kFaceDown = 1;
    constexpr double kLookStepMs = 10, kLongestLookMs = 2000;
    // One entry more than there are cards, because cards count from 1. Since 0 means not yet seen,
    // it cannot also be a picture's state.
    std::vector<int> seen(static_cast<std::size_t>(cards) + 1, 0);  // the picture each card showed, 0 = not yet
    auto picture = [&](int k) -> int& { return seen[static_cast<std::size_t>(k)]; };
    auto card = [&](int k) { return prefix + std::to_string(k); };
    auto down = [&](int k) { return game_.state(card(k)) == kFaceDown; };
    int taps = 0;
    auto turn = [&](int k) {
        if (!game_.tap(card(k))) return false;
        ++taps;
        // Read straight after the tap, while the card is still up; a miss turns it down again
        // later.
        picture(k) = game_.state(card(k));
        return game_.check(picture(k) != kFaceDown, card(k) + " did not turn up");
    };
    // A face-down card other than k whose picture is known to be k's, or 0.
    auto partner = [&](int k) {
        // Requiring a face-down card leaves out those already paired. k must have been turned
        // before, or its 0 would match any other unseen card.
        for (int j = 1; j <= cards; ++j)
            if (j != k && down(j) && picture(j) == picture(k)) return j;
        return 0;
    };
    auto unknown = [&](int except) {
        for (int j = 1; j <= cards; ++j)
            if (j != except && down(j) && picture(j) == 0) return j;
        return 0;
    };
    // After a miss the cards turn down when the look is over.
    auto waitForTheLook = [&](int k) {
        // Waits on the game's clock in small steps and watches one card of the missed pair. Going
        // on sooner would tap while the cards are still up.
        for (double waited = 0; !down(k); waited += kLookStepMs) {
            if (waited > kLongestLookMs) return game_.fail("the cards did not turn down after a miss");
            game_.wait(kLookStepMs);
        }
        return true;
    };
    // A known partner is preferred to another unknown card. With pictures 2, 3, 3, 2, cards 1 and
    // 2 miss, card 3 then finds card 2, and card 4 finds card 1: 6 taps.
    for (int first = unknown(0); first != 0; first = unknown(0)) {
        if (!turn(first)) return 0;
        int second = partner(first);
        if (second == 0) second = unknown(first);
        if (second == 0) {
            game_.fail("no card left to pair with " + card(first));
            return 0;
        }
        if (!turn(second)) return 0;
        if (picture(first) != picture(second) && !waitForTheLook(first)) return 0;
    }
    // Pairs are left over when the second card of a miss matched one seen earlier. With pictures
    // 2, 3, 4, 2, 3, 4, cards 3 and 4 miss, yet card 4 matches card 1, and both lie face down with
    // known pictures.
    for (int k = 1; k <= cards; ++k) {
        if (!down(k)) continue;
        int other = partner(k);
        if (other == 0) {
            game_.fail("no pair for " + card(k));
            return 0;
        }
        if (!turn(k) || !turn(other)) return 0;
        if (picture(k) != picture(other)) {
            game_.fail(card(k) + " and " + card(other) + " did not match");
            return 0;
        }
    }
    return taps;
}

}  // namespace testing_support
