// randomNumber: permutations with the deliberate skew of their rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/random_number.h"

namespace enginetest {
namespace {

using engine::randomNumber;

TEST(RandomNumber, EdgeRanges) {
    rt::Random random(1);
    EXPECT_EQ(randomNumber::generateRandom(random, 1, 1), (std::vector<int>{1}));
    // Bounds the wrong way round, here 5 to 4, hold no values and give an empty list, while equal
    // bounds give that single value.
    EXPECT_EQ(randomNumber::generateRandom(random, 5, 4), (std::vector<int>{}));
    EXPECT_EQ(randomNumber::generateRandom(random, -2, -2), (std::vector<int>{-2}));
}

TEST(RandomNumber, RoundsToTheNearestIndexWithAHalfRoundedUp) {
    struct Case {
        double u;
        int n;
        int index;
    };
    // The index is u times n - 1, rounded with a half going up. For n = 9, 0.0624 * 8 = 0.4992
    // gives 0 and 0.0625 * 8 = 0.5 gives 1, so the two end indices get an interval half as wide as
    // the inner ones. With n = 1 the product is 0 whatever u is.
    for (const Case& c : {Case{0.0, 9, 0}, Case{0.0624, 9, 0}, Case{0.0625, 9, 1}, Case{0.1874, 9, 1}, Case{0.1875, 9, 2},
                          Case{0.9374, 9, 7}, Case{0.9375, 9, 8}, Case{0.9999, 9, 8}, Case{0.4999, 2, 0}, Case{0.5, 2, 1},
                          Case{0.9999, 1, 0}}) {
        EXPECT_EQ(randomNumber::drawIndex(c.u, c.n), c.index) << "u " << c.u << ", n " << c.n;
    }
}

TEST(RandomNumber, EveryDrawIsAPermutationOfTheRange) {
    rt::Random random(42);
    for (int draw = 0; draw < 2000; ++draw) {
        auto p = randomNumber::generateRandom(random, 2, 7);
        // Sorting removes the order, so a value that is missing, repeated or outside 2 to 7 shows
        // up as a difference.
        std::sort(p.begin(), p.end());
        ASSERT_EQ(p, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    }
}

// With nine values the first draw takes 1 or 9 with probability 1/16 each and 2..8 with
// 1/8 each. Over 100 000 draws (fixed seed) every count must lie within 5 % of that
// expectation: about 4 standard deviations for the ends, 6 for the others.
TEST(RandomNumber, TheFirstElementComesUpAtTheEndsHalfAsOftenAsBetween) {
    rt::Random random(20240607);
    constexpr int kDraws = 100000;
    // Indexed by the value itself, so slot 0 stays unused.
    std::array<int, 10> first{};
    for (int draw = 0; draw < kDraws; ++draw) ++first[static_cast<std::size_t>(randomNumber::generateRandom(random, 1, 9)[0])];
    for (int v = 1; v <= 9; ++v) {
        // That is 6250 for 1 and 9 and 12500 for the rest, with a margin of 312.5 and 625.
        double expected = kDraws * ((v == 1 || v == 9) ? 1.0 / 16 : 1.0 / 8);
        EXPECT_NEAR(first[static_cast<std::size_t>(v)], expected, 0.05 * expected) << "value " << v;
    }
    double middle = 0;
    for (int v = 2; v <= 8; ++v) middle += first[static_cast<std::size_t>(v)] / 7.0;
    EXPECT_NEAR(first[1] / middle, 0.5, 0.05);
    EXPECT_NEAR(first[9] / middle, 0.5, 0.05);
}

TEST(RandomNumber, TheSameSeedDealsTheSameTiles) {
    // Two generators with one seed must stay in step over 20 calls, not just agree on the first.
    rt::Random a(99), b(99);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(randomNumber::generateRandom(a, 1, 9), randomNumber::generateRandom(b, 1, 9));
}

TEST(RandomNumber, RandomizeDropsALeadingEmptyText) {
    rt::Random random(5);
    struct Case {
        std::vector<std::string> list;
        std::vector<std::string> sortedResult;
    };
    const Case cases[] = {
        {{"", "a", "b", "c"}, {"a", "b", "c"}},
        {{"a", "", "b"}, {"", "a", "b"}},  // only a leading one
        {{"x"}, {"x"}},
        {{""}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        // The shuffle is random, so the drop is tried on 50 draws and compared after sorting.
        for (int draw = 0; draw < 50; ++draw) {
            auto out = randomNumber::randomize(random, c.list);
            std::sort(out.begin(), out.end());
            ASSERT_EQ(out, c.sortedResult);
        }
    }
}

TEST(RandomNumber, RandomizeShufflesWithTheSameDrawsAsGenerateRandom) {
    rt::Random a(3), b(3);
    std::vector<std::string> list{"", "p", "q", "r", "s"};
    // The range starts at 1 because the empty text at index 0 is dropped; the numbers then index
    // the list directly. The match holds only while randomize takes the same draws in the same
    // order.
    auto order = randomNumber::generateRandom(b, 1, 4);
    std::vector<std::string> expected;
    for (int i : order) expected.push_back(list[static_cast<std::size_t>(i)]);
    EXPECT_EQ(randomNumber::randomize(a, list), expected);
}

}  // namespace
}  // namespace enginetest
