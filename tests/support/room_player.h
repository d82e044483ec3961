#pragma once
// A room played as a player plays it, by taps: back, selecting an item on the bar (turning
// its pages with the arrows until the icon shows), using it on a target, opening and closing
// an item's panel, turning a lock's dials to a combination from the pictures they show,
// solving a tile swap from the pieces the tiles show, a memory game from the cards it turned.
// Each step answers false (and has reported why) when it went wrong. The bar's icons and the
// panels' close buttons are named as the shown room's file names them (room 1: obj1..,
// closeMc6..; room 5: each panel's own "close").
#include <string>
#include <vector>

#include "engine/room.h"
#include "tests/support/game_session.h"

namespace testing_support {

class RoomPlayer {
public:
    static constexpr double kPanelMs = 500;

    // `room` names the room's element ("level2"); "" = the shell's current room.
    explicit RoomPlayer(GameSession& game, std::string room = {}) : game_(game), room_(std::move(room)) {}

    bool back() { return game_.tap("back_btn"); }
    // Selects item n on the bar, paging the bar first when its icon is on another page.
    bool select(int item);
    // Selects item n and taps use target hitstobjT, or the target of that name (room 1).
    bool use(int item, int target);
    bool use(int item, const std::string& target);
    // Selects the item whose close-up panel opens and waits for the panel to arrive; closes it
    // with its close button.
    bool openPanel(int item);
    bool closePanel(int item);
    // Turns dials prefix1, prefix2, ... (each with `states` pictures, a press shows the
    // next) from the picture each shows to the combination. With `buttons`, dial k is turned
    // by a press on button buttons+k instead of on itself.
    bool setDials(const std::string& prefix, const std::vector<int>& combination, int states, const std::string& buttons = {});
    // Holds a finger on the element for that many display ticks, then lets go there.
    bool hold(const std::string& path, int ticks);
    // Tiles prefix1..prefixN show pieces; tapping two swaps them. Swaps until tile k shows
    // piece order[k-1] (default: piece k); answers the number of taps (0 when something went
    // wrong, or the tiles already showed the order).
    int solveTiles(const std::string& prefix, int tiles, std::vector<int> order = {});
    // Cards prefix1..prefixN lie face down (state 1) and show their picture when tapped; a
    // pair that does not match turns every card down a moment later. Plays with a perfect
    // memory: pairs of unknown cards until every picture is known (each miss shows two), then
    // each pair. Answers the number of taps (0 when something went wrong).
    int solveMemory(const std::string& prefix, int cards);

    // The room shown, and the items on its bar in slot order.
    engine::Room* shownRoom();
    std::vector<int> held();

private:
    // The shown room's name of item n's icon and of its panel's close button.
    std::string icon(int item);
    std::string closeButton(int item);

    GameSession& game_;
    std::string room_;
};

}  // namespace testing_support
