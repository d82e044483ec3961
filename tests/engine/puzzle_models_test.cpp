// The puzzle kinds' rules on their own, without a game.
#include <gtest/gtest.h>

#include "engine/puzzles/ball_maze.h"
#include "engine/puzzles/dial_lock.h"
#include "engine/puzzles/memory_game.h"
#include "engine/puzzles/sequence_lock.h"
#include "engine/puzzles/tile_swap.h"

namespace enginetest {
namespace {

using engine::DialLockModel;
using engine::TileSwapModel;

// One run of a lock: states gives the number of pictures on each dial and answer the picture each
// must show. Dials and pictures count from 1, and every dial starts at picture 1.
struct DialCase {
    const char* name;
    std::vector<int> states, answer;
    std::vector<int> presses;  // dial numbers, in order
    std::vector<int> shown;    // what the dials show after them
    bool open;
};

// In TurnsToTheAnswer dial 1 is turned twice (1 to 3), dial 2 three times (1 to 4), dial 4 once (1
// to 2), and dial 3 stays at 1. In LastPictureWrapsToTheFirst four turns take a dial of four
// pictures through 2, 3 and 4 back to 1.
const DialCase kDialCases[] = {
    {"FreshLockShowsFirstPictures", {4, 4, 4, 4}, {3, 4, 1, 2}, {}, {1, 1, 1, 1}, false},
    {"TurnsToTheAnswer", {4, 4, 4, 4}, {3, 4, 1, 2}, {1, 1, 2, 2, 2, 4}, {3, 4, 1, 2}, true},
    {"LastPictureWrapsToTheFirst", {4, 10}, {1, 1}, {1, 1, 1, 1}, {1, 1}, true},
    {"TenPicturesGoRound", {10}, {10}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {10}, true},
    {"OneDialOffKeepsItShut", {4, 4}, {2, 3}, {1, 2}, {2, 2}, false},
    {"AnswerAtFirstPicturesIsOpenUntouched", {5, 5}, {1, 1}, {}, {1, 1}, true},
    {"DialsOfDifferentSizes", {4, 6, 4, 6}, {4, 6, 1, 1}, {1, 1, 1, 2, 2, 2, 2, 2}, {4, 6, 1, 1}, true},
};

// GoogleTest wants one fixture class per suite, so the plain tests below use the separate suite
// name DialLockModel.
class DialLock : public testing::TestWithParam<DialCase> {};

TEST_P(DialLock, ShowsAndOpensAsTurned) {
    const DialCase& c = GetParam();
    DialLockModel lock(c.states, c.answer);
    for (int d : c.presses) lock.turn(d);
    std::vector<int> shown;
    // Reads every dial, so a turn that also moved a neighbour would be noticed.
    for (int d = 1; d <= lock.dials(); ++d) shown.push_back(lock.shown(d));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(lock.showsAnswer(), c.open);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Model, DialLock, testing::ValuesIn(kDialCases),
                         [](const testing::TestParamInfo<DialCase>& p) { return std::string(p.param.name); });

TEST(DialLockModel, SetClampsAndRefusesMismatchedAnswers) {
    DialLockModel lock({4, 4}, {2, 2});
    // Setting is forgiving where turning is strict: 9 becomes the last picture, 4, and 0 becomes
    // the first, 1, but a dial that does not exist throws.
    lock.set(1, 9);
    EXPECT_EQ(lock.shown(1), 4);
    lock.set(2, 0);
    EXPECT_EQ(lock.shown(2), 1);
    EXPECT_THROW(lock.turn(3), std::out_of_range);
    // The answer needs one entry per dial.
    EXPECT_THROW(DialLockModel({4, 4}, {1}), std::invalid_argument);
}

// In target, deal and pieces the position is the tile and the value is the piece lying on it. The
// field pending is the tile pressed first and still waiting for its partner, or 0 when no pair is
// under way.
struct SwapCase {
    const char* name;
    std::vector<int> target, deal;
    std::vector<int> presses;
    std::vector<int> pieces;
    int pending;
    bool assembled;
};

// ThirdPressStartsANewPair deals 3, 1, 2; presses 1 and 3 exchange the outer pieces to give 2, 1,
// 3, and press 2 is then left pending. Pressing the same tile twice ends the pair with nothing
// moved, so pending is 0 again.
const SwapCase kSwapCases[] = {
    {"TwoPressesExchangePieces", {1, 2, 3}, {2, 1, 3}, {1, 2}, {1, 2, 3}, 0, true},
    {"FirstPressOnlyWaits", {1, 2, 3}, {2, 1, 3}, {1}, {2, 1, 3}, 1, false},
    {"SameTileTwiceChangesNothing", {1, 2, 3}, {2, 1, 3}, {2, 2}, {2, 1, 3}, 0, false},
    {"ThirdPressStartsANewPair", {1, 2, 3}, {3, 1, 2}, {1, 3, 2}, {2, 1, 3}, 2, false},
    {"TargetOrderOtherThanIdentity", {1, 3, 2, 5, 4}, {1, 2, 3, 4, 5}, {2, 3, 4, 5}, {1, 3, 2, 5, 4}, 0, true},
    {"DealtAssembledIsAssembled", {1, 2}, {1, 2}, {}, {1, 2}, 0, true},
};

class TileSwap : public testing::TestWithParam<SwapCase> {};

TEST_P(TileSwap, ExchangesPairsAndKnowsWhenAssembled) {
    const SwapCase& c = GetParam();
    TileSwapModel swap(c.target);
    // The deal comes before the presses because it lays out the pieces and ends any pair under
    // way.
    swap.deal(c.deal);
    for (int t : c.presses) swap.press(t);
    std::vector<int> pieces;
    for (int t = 1; t <= swap.tiles(); ++t) pieces.push_back(swap.piece(t));
    EXPECT_EQ(pieces, c.pieces);
    EXPECT_EQ(swap.pending(), c.pending);
    EXPECT_EQ(swap.assembled(), c.assembled);
}

INSTANTIATE_TEST_SUITE_P(Model, TileSwap, testing::ValuesIn(kSwapCases),
                         [](const testing::TestParamInfo<SwapCase>& p) { return std::string(p.param.name); });

// Which presses solve the puzzle: every press that leaves the target (default), only the
// exchanges (checkAfterExchange), once or again and again (solvesAgain); `allowed` false
// stands for the room's condition not holding.
struct SolveCase {
    // The two lists at the end must be equally long, as each press yields one answer.
    const char* name;
    engine::TileSwapRules rules;
    std::vector<int> deal;
    std::vector<std::pair<int, bool>> presses;  // tile, allowed
    std::vector<bool> solves;                   // what each press answered
};

// The target is 1, 3, 2 throughout, and the rules read {checkAfterExchange, solvesAgain}. Pressing
// one tile twice counts as a completed exchange, so it solves an order that is already right. In
// the last case presses 2 and 3 break the order (1, 2, 3), presses 3 and 2 restore it and solve,
// and 1 twice solves once more.
const SolveCase kSolveCases[] = {
    {"DealtInOrderTheFirstPressSolves", {}, {1, 3, 2}, {{2, true}}, {true}},
    {"AfterExchangesOnlyTheFirstPressDoesNot", {true, false}, {1, 3, 2}, {{2, true}, {2, true}}, {false, true}},
    {"NotAllowedTheOrderSolvesNothing", {true, false}, {1, 3, 2}, {{1, false}, {1, false}, {1, true}, {1, true}}, {false, false, false, true}},
    {"AnExchangeIntoTheOrderSolves", {true, false}, {1, 2, 3}, {{2, true}, {3, true}}, {false, true}},
    {"SolvedOnceItTakesNoMorePresses", {true, false}, {1, 3, 2}, {{1, true}, {1, true}, {3, true}, {3, true}}, {false, true, false, false}},
    {"SolvingAgainWhileShown", {true, true}, {1, 3, 2}, {{1, true}, {1, true}, {2, true}, {3, true}, {3, true}, {2, true}, {1, true}, {1, true}},
     {false, true, false, false, false, true, false, true}},
};

class TileSwapSolving : public testing::TestWithParam<SolveCase> {};

TEST_P(TileSwapSolving, SolvesOnThePressesItsRulesCount) {
    const SolveCase& c = GetParam();
    TileSwapModel swap({1, 3, 2}, c.rules);
    swap.deal(c.deal);
    std::vector<bool> solves;
    // The answer is true only for a press that solves, not for every press made while the order is
    // right.
    for (auto [tile, allowed] : c.presses) solves.push_back(swap.press(tile, allowed));
    EXPECT_EQ(solves, c.solves);
}

INSTANTIATE_TEST_SUITE_P(Model, TileSwapSolving, testing::ValuesIn(kSolveCases),
                         [](const testing::TestParamInfo<SolveCase>& p) { return std::string(p.param.name); });

TEST(TileSwapModel, ADealEndsThePairUnderWayAndMustFitTheTiles) {
    TileSwapModel swap({1, 2, 3});
    swap.deal({3, 2, 1});
    // Leaves tile 1 waiting, so the next deal has a pair to drop. Without that, press 1 would pair
    // with the first press on the new layout.
    swap.press(1);
    swap.deal({2, 3, 1});
    EXPECT_EQ(swap.pending(), 0);
    // Two pieces cannot cover three tiles, and tiles count from 1 to 3, so both calls are refused.
    EXPECT_THROW(swap.deal({1, 2}), std::invalid_argument);
    EXPECT_THROW(swap.press(4), std::out_of_range);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

using engine::BallMazeModel;
using engine::MemoryGameModel;
using engine::SequenceLockModel;

// The order lists button numbers in the sequence they must be pressed, and lit is how many are
// alight after the presses.
struct SequenceCase {
    const char* name;
    std::vector<int> order, presses;
    int lit;
    bool complete;
};

// A wrong press only clears. In AfterAResetTheFirstCountsAgain the opening 2 is wrong, then 1 and
// 2 light two buttons. In APressWhenCompleteResets the third press puts all out and is not itself
// counted as the start of a new run, though it is button 1.
const SequenceCase kSequenceCases[] = {
    {"InOrderLightsEach", {1, 2, 3, 4, 5, 6}, {1, 2, 3}, 3, false},
    {"AllInOrderCompletes", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, 6, true},
    {"AWrongPressPutsAllOut", {1, 2, 3, 4, 5, 6}, {1, 2, 4}, 0, false},
    {"ALitButtonPressedAgainStartsOver", {1, 2, 3, 4, 5, 6}, {1, 2, 2}, 0, false},
    {"AfterAResetTheFirstCountsAgain", {1, 2, 3}, {2, 1, 2}, 2, false},
    {"APressWhenCompleteResets", {1, 2}, {1, 2, 1}, 0, false},
    {"AnOrderOtherThanTheNumbers", {3, 1, 2}, {3, 1, 2}, 3, true},
};

class SequenceLock : public testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceLock, LightsInOrderAndStartsOverOnAWrongPress) {
    const SequenceCase& c = GetParam();
    SequenceLockModel lock(c.order);
    for (int b : c.presses) lock.press(b);
    EXPECT_EQ(lock.lit(), c.lit);
    EXPECT_EQ(lock.complete(), c.complete);
}

INSTANTIATE_TEST_SUITE_P(Model, SequenceLock, testing::ValuesIn(kSequenceCases),
                         [](const testing::TestParamInfo<SequenceCase>& p) { return std::string(p.param.name); });

// isLit goes by button number, not by place in the order: here button 2 comes first, so it is lit
// while button 1 is not. An order that repeats a button is refused.
TEST(SequenceLockModel, KnowsWhichAreLitAndRefusesABadOrder) {
    SequenceLockModel lock({2, 1, 3});
    lock.press(2);
    EXPECT_TRUE(lock.isLit(2));
    EXPECT_FALSE(lock.isLit(1));
    EXPECT_THROW(SequenceLockModel({1, 1, 2}), std::invalid_argument);
}

TEST(MemoryGameModel, TheDealPutsEachPictureOnTwoCards) {
    // cards in dealt order 3, 1, 4, 2; pictures 7, 5: the 1st and 3rd cards get 7, the others 5
    EXPECT_EQ(MemoryGameModel::deal({3, 1, 4, 2}, {7, 5}), (std::vector<int>{5, 5, 7, 7}));
    // Naming card 1 twice is refused, and so are three cards for two pictures, since each picture
    // needs exactly two.
    EXPECT_THROW(MemoryGameModel::deal({1, 1, 2, 3}, {2, 3}), std::invalid_argument);
    EXPECT_THROW(MemoryGameModel::deal({1, 2, 3}, {2, 3}), std::invalid_argument);
}

TEST(MemoryGameModel, PairsMatchOrMismatchAndEveryCardUpSolves) {
    // The position is the card and the value its picture, so cards 1 and 3 form one pair and cards
    // 2 and 4 the other.
    MemoryGameModel game({2, 3, 2, 3});
    using P = MemoryGameModel::Press;
    EXPECT_EQ(game.press(1), P::First);
    EXPECT_EQ(game.waiting(), 1);
    EXPECT_EQ(game.press(1), P::Ignored) << "a card already up takes no press";
    EXPECT_EQ(game.press(3), P::Match);
    EXPECT_EQ(game.press(2), P::First);
    // Two cards are up as a found pair and a third is waiting; only the fourth completes the
    // board.
    EXPECT_FALSE(game.solved());
    EXPECT_EQ(game.press(4), P::Match);
    EXPECT_TRUE(game.solved());
}

TEST(MemoryGameModel, AMismatchLeavesTheCallerToTurnAllDownFoundPairsToo) {
    MemoryGameModel game({2, 3, 2, 3});
    game.press(1);
    game.press(3);  // a pair found
    game.press(2);
    // Cards 3 and 1 are face up as a found pair, so pressing them neither makes a mismatch nor
    // uses up the waiting card 2.
    EXPECT_EQ(game.press(3), MemoryGameModel::Press::Ignored);
    EXPECT_EQ(game.press(1), MemoryGameModel::Press::Ignored);
    game.turnAllDown();
    for (int c = 1; c <= 4; ++c) EXPECT_FALSE(game.faceUp(c));
    // The waiting card is forgotten as well. Otherwise the next press would be compared with a
    // card that is face down.
    EXPECT_EQ(game.waiting(), 0);
    game.press(2);
    EXPECT_EQ(game.press(3), MemoryGameModel::Press::Mismatch);
}

// A corridor along y = 0 from x = 0 to a goal at x = 100, walled above and below, with a hazard
// that counts only for the first sensing area (which sits above the ball).
BallMazeModel corridor() {
    // Rectangles are x, y, width and height, with y growing downwards. Those of the sensing areas
    // are relative to the ball: with the ball at y 0 the first covers y -14 to -6 and the second y
    // 6 to 14. The ball starts at 0, 0 and moves 10 per step.
    std::vector<BallMazeModel::Obstacle> obstacles = {
        {{30, -30, 10, 18}, BallMazeModel::Sensor::First},   // reaches down to y -12: the first sensor's row
        {{60, 12, 10, 18}, BallMazeModel::Sensor::First},    // below: only the second sensor could touch it
        {{-20, -60, 160, 10}, BallMazeModel::Sensor::Either},  // ceiling
        {{-20, 50, 160, 10}, BallMazeModel::Sensor::Either},   // floor
    };
    return BallMazeModel({0, 0}, {-4, -14, 8, 8}, {-4, 6, 8, 8}, obstacles, {95, -20, 20, 40}, {10, 10});
}

TEST(BallMazeModel, StepsOneStrideInTheHeldDirection) {
    BallMazeModel maze = corridor();
    maze.step(BallMazeModel::Direction::Down);
    EXPECT_DOUBLE_EQ(maze.ball().y, 10);
    // Undoes the step down, so that the step left can be checked with y back at 0.
    maze.step(BallMazeModel::Direction::Up);
    maze.step(BallMazeModel::Direction::Left);
    EXPECT_DOUBLE_EQ(maze.ball().x, -10);
    EXPECT_DOUBLE_EQ(maze.ball().y, 0);
}

TEST(BallMazeModel, AHazardCountsOnlyForItsSensingArea) {
    BallMazeModel maze = corridor();
    // At x 20 the first area ends at x 24, short of the hazard. At x 30 it covers 26 to 34 and
    // overlaps the hazard that begins at 30.
    for (int i = 0; i < 3; ++i) maze.step(BallMazeModel::Direction::Right);  // x 30: first sensor under the upper hazard
    EXPECT_EQ(maze.resets(), 1);
    EXPECT_DOUBLE_EQ(maze.ball().x, 0) << "back at the start";
    BallMazeModel low = corridor();
    low.step(BallMazeModel::Direction::Down);  // y 10: the first sensor clears the upper hazard, the second meets the lower
    // Ends at x 60, where the second area covers y 16 to 24 and overlaps the lower hazard at y 12
    // to 30. The first area covers y -4 to 4 and touches neither hazard.
    for (int i = 0; i < 6; ++i) low.step(BallMazeModel::Direction::Right);
    EXPECT_EQ(low.resets(), 0) << "the second sensing area over a first-only hazard";
}

TEST(BallMazeModel, AWallSendsTheBallBackAndTheGoalNeedsBothSensingAreas) {
    BallMazeModel maze = corridor();
    // After three steps the first area reaches up to y -44, still clear of the ceiling's lower
    // edge at -50. The fourth takes it to -54, and the ball goes back to the start.
    for (int i = 0; i < 4; ++i) maze.step(BallMazeModel::Direction::Up);  // into the ceiling
    EXPECT_GE(maze.resets(), 1);
    EXPECT_DOUBLE_EQ(maze.ball().y, 0);
    BallMazeModel run = corridor();
    run.step(BallMazeModel::Direction::Down);  // below the upper hazard's row
    run.step(BallMazeModel::Direction::Up);
    run.step(BallMazeModel::Direction::Down);
    // The goal starts at x 95. At x 90 the sensing areas end at 94, so the tenth step, to x 100,
    // is the one that solves. At y 10 the second area covers y 16 to 24 and still overlaps the
    // goal, which ends at y 20.
    for (int i = 0; i < 10 && !run.solved(); ++i) run.step(BallMazeModel::Direction::Right);
    EXPECT_TRUE(run.solved());
    EXPECT_GE(run.ball().x, 95);
}

}  // namespace
}  // namespace enginetest
