#pragma once
// The picture puzzle on the front of the box sww: nine tiles s1..s9 in a 3 x 3 grid, tile k
// showing picture piece k in its state k. Press a tile, then another: the two exchange their
// pieces (nothing marks the first). Solved when every tile shows its own piece: an advert
// at once, then, 300 ms later, the room's open4 and the view "zoom12" with the box open.
#include <vector>

#include "runtime/element.h"

namespace room2 {

class shw4 : public rt::Element {
public:
    static constexpr int kTiles = 9;
    static constexpr double kOpenDelayMs = 300;

    shw4(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name);
    // Deals a first arrangement from generateRandom(1, 9) and makes the tiles respond.
    void init() override;

    // Tile k takes the piece at position k of a fresh generateRandom(1, 9) (the box deals
    // again as it shows the puzzle).
    void deal();
    // A press on tile sK.
    void pressTile(rt::Element& tile);

    bool count() const { return count_; }  // a first tile is pending
    int st() const { return st_; }         // its number
    int cf1() const { return cf1_; }       // its piece when pressed
    bool solved() const { return solved_; }

private:
    rt::Element* tile(int k) const;
    bool assembled() const;
    void setTilesResponding(bool responding);
    void solve();

    bool count_ = false;
    int st_ = 0;
    int cf1_ = 0;
    bool solved_ = false;
};

}  // namespace room2
