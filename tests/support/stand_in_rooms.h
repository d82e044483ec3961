#pragma once
// A minimal room for the shell's tests: it starts its level timer as rooms do, hides the
// options cover, and finishes when its `door` is tapped (or finish() is called), running
// the completion sequence of a real room: options hidden, 300 ms, completion hook (rooms 1
// to 4), score, level timer stopped, 500 ms, next screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/room_host.h"
#include "tests/support/game_session.h"
#include "tests/support/shell_player.h"

namespace testing_support {

class StandInRoom : public shell::RoomBase {
public:
    StandInRoom(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host, int number);
    void init() override;
    std::vector<std::string> setFlags() const override;
    std::string shownView() const override { return "bg1"; }
    void finish();
    int number() const { return number_; }
    static int created();  // how many stand-in rooms were made so far

private:
    shell::RoomHost* host_;
    int number_;
    bool finished_ = false;
};

// Registers level1..level5 as stand-in rooms (replacing the real ones for this process).
void registerStandInRooms();

// The whole game headless with stand-in rooms, and the shell player's steps on it: what the
// shell's and the localization tests play.
class StandInGame : public GameSession, public ShellPlayer {
public:
    // storeDir "" = stores in memory for this game only.
    explicit StandInGame(const std::string& storeDir = {});

    // From the start to a screen ("" is the loading view), the shortest way, with room 5
    // unlocked by finishing room 4 and the game's end prompt put aside.
    void reach(const std::string& screen);
    // Counts `seconds` of play, then finishes the room and waits for the next screen.
    void playAndFinish(int seconds);
};

}  // namespace testing_support
