#pragma once
// The player's records in the store "Vuvad": how many room tiles are unlocked, and per room
// its counted seconds and its score. The fields here are what the screens show; the store
// keeps the first positive values that reached it.
#include <array>
#include <string>

#include "runtime/services.h"
#include "shell/stored_number.h"

namespace shell {

class Records {
public:
    static constexpr int kRooms = 5;
    static constexpr int kInitialUnlocked = 4;
    static constexpr int kUnlockCap = 7;
    // Ten years of play: beyond any real time in a room, and five such times still add up
    // within an int.
    static constexpr int kMostSeconds = 10 * 365 * 24 * 3600;
    static constexpr int kBestScore = 5000000;  // the score of one second
    // What the game can have stored: a count of room tiles, a time, a score.
    static constexpr WholeNumberRange kUnlockRange{1, kRooms};
    static constexpr WholeNumberRange kTimeRange{0, kMostSeconds};
    static constexpr WholeNumberRange kScoreRange{0, kBestScore};

    // The store is opened during start-up; nothing here runs before that.
    void useStore(rt::Store& store) { store_ = &store; }

    // selectCnt, gameScore1..5, timeCount1..5 from the store, in this order; absent keys
    // leave the initial values, and so do damaged ones (see storedWholeNumber): an unlock
    // count outside the room tiles, a negative time or one beyond kMostSeconds, a score
    // outside 0..kBestScore.
    void readAtStartUp();

    // One second of room `room` counted (up to kMostSeconds).
    void countSecond(int room) {
        if (timeCount(room) < kMostSeconds) ++timeCount(room);
    }

    // Completion hook of rooms 1 to 4 (`lev` is the finished room): unlock, then the
    // record steps.
    void incFunc(int lev);
    // The hook's record steps alone: for each score and then each count above 0, the stored
    // value (if any) comes back into memory and the field is written; then the flush.
    void recordSteps();
    // Score of room `room` from its count: 50000 / count * 100 in double, cut to an int.
    void computeScore(int room);
    // Sums shown by the game-complete screen.
    void totalScrCalculation();
    // Replay: scores and counts come back from the store where it holds them.
    void finalRefresh();

    // "mm:ss" of a number of seconds, each part padded to two digits.
    static std::string minutesAndSeconds(int seconds);
    static int scoreOf(int seconds);

    int selectCnt = kInitialUnlocked;
    int overallScore = 0;
    int overallTime = 0;
    int& timeCount(int room) { return timeCounts_.at(static_cast<std::size_t>(room)); }
    int& gameScore(int room) { return gameScores_.at(static_cast<std::size_t>(room)); }
    int timeCount(int room) const { return timeCounts_.at(static_cast<std::size_t>(room)); }
    int gameScore(int room) const { return gameScores_.at(static_cast<std::size_t>(room)); }

    static std::string timeKey(int room) { return "timeCount" + std::to_string(room); }
    static std::string scoreKey(int room) { return "gameScore" + std::to_string(room); }

private:
    // The stored whole number of `key`, or `current` when the key is absent or damaged.
    int storedOr(const std::string& key, int current, WholeNumberRange range) const;
    void recordStep(const std::string& key, int& field, WholeNumberRange range);
    // Scores and then counts take their stored values where the store holds them.
    void readRecords();

    rt::Store* store_ = nullptr;
    std::array<int, kRooms + 1> timeCounts_{};  // index = room, 0 unused
    std::array<int, kRooms + 1> gameScores_{};
};

}  // namespace shell
