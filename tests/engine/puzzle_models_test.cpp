// The puzzle kinds' rules on their own, without a game: the dial lock and the tile swap.
#include <gtest/gtest.h>

#include "engine/puzzles/dial_lock.h"
#include "engine/puzzles/tile_swap.h"

namespace enginetest {
namespace {

using engine::DialLockModel;
using engine::TileSwapModel;

struct DialCase {
    const char* name;
    std::vector<int> states, answer;
    std::vector<int> presses;  // dial numbers, in order
    std::vector<int> shown;    // what the dials show after them
    bool open;
};

const DialCase kDialCases[] = {
    {"FreshLockShowsFirstPictures", {4, 4, 4, 4}, {3, 4, 1, 2}, {}, {1, 1, 1, 1}, false},
    {"TurnsToTheAnswer", {4, 4, 4, 4}, {3, 4, 1, 2}, {1, 1, 2, 2, 2, 4}, {3, 4, 1, 2}, true},
    {"LastPictureWrapsToTheFirst", {4, 10}, {1, 1}, {1, 1, 1, 1}, {1, 1}, true},
    {"TenPicturesGoRound", {10}, {10}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {10}, true},
    {"OneDialOffKeepsItShut", {4, 4}, {2, 3}, {1, 2}, {2, 2}, false},
    {"AnswerAtFirstPicturesIsOpenUntouched", {5, 5}, {1, 1}, {}, {1, 1}, true},
    {"DialsOfDifferentSizes", {4, 6, 4, 6}, {4, 6, 1, 1}, {1, 1, 1, 2, 2, 2, 2, 2}, {4, 6, 1, 1}, true},
};

class DialLock : public testing::TestWithParam<DialCase> {};

TEST_P(DialLock, ShowsAndOpensAsTurned) {
    const DialCase& c = GetParam();
    DialLockModel lock(c.states, c.answer);
    for (int d : c.presses) lock.turn(d);
    std::vector<int> shown;
    for (int d = 1; d <= lock.dials(); ++d) shown.push_back(lock.shown(d));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(lock.showsAnswer(), c.open);
}

INSTANTIATE_TEST_SUITE_P(Model, DialLock, testing::ValuesIn(kDialCases),
                         [](const testing::TestParamInfo<DialCase>& p) { return std::string(p.param.name); });

TEST(DialLockModel, SetClampsAndRefusesMismatchedAnswers) {
    DialLockModel lock({4, 4}, {2, 2});
    lock.set(1, 9);
    EXPECT_EQ(lock.shown(1), 4);
    lock.set(2, 0);
    EXPECT_EQ(lock.shown(2), 1);
    EXPECT_THROW(lock.turn(3), std::out_of_range);
    EXPECT_THROW(DialLockModel({4, 4}, {1}), std::invalid_argument);
}

struct SwapCase {
    const char* name;
    std::vector<int> target, deal;
    std::vector<int> presses;
    std::vector<int> pieces;
    int pending;
    bool assembled;
};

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

TEST(TileSwapModel, ADealEndsThePairUnderWayAndMustFitTheTiles) {
    TileSwapModel swap({1, 2, 3});
    swap.deal({3, 2, 1});
    swap.press(1);
    swap.deal({2, 3, 1});
    EXPECT_EQ(swap.pending(), 0);
    EXPECT_THROW(swap.deal({1, 2}), std::invalid_argument);
    EXPECT_THROW(swap.press(4), std::out_of_range);
}

}  // namespace
}  // namespace enginetest
