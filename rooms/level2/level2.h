#pragma once
// Room 2, the study: class "level2" on the room engine. Its content is tables
// (level2_tables.h); this class adds what the tables cannot say: the tall main view's two
// halves and their switch arrows (drums, drums2), and the classes of its mini-puzzles.
#include "engine/room.h"

namespace room2 {

class Level2 : public engine::Room {
public:
    static constexpr int kHotspotsPerHalf = 7;
    static constexpr double kBggX = 562.05;
    static constexpr double kFirstHalfY = -15.05;   // bgg showing the floor level (hit1..hit7)
    static constexpr double kSecondHalfY = 640.95;  // bgg showing the high wall (hit8..hit14)
    static constexpr double kHalfSwitchMs = 1000;

    Level2(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host);

    // The main view shows its second half.
    bool myvar() const { return myvar_; }
    // Press-and-release on room1: up to the second half; on room2: back down to the first.
    void drums();
    void drums2();

private:
    void mainViewSetUp();
    void showHalf(bool second);
    void switchHalf(bool second);

    bool myvar_ = false;
};

// Registers "level2" with the shell's room registry.
void registerLevel2();

}  // namespace room2
