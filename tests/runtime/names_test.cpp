/*
 * Checks two small text helpers: one reads the number that follows a prefix of given length, the
 * other splits a dotted path.
 */
#include <gtest/gtest.h>

#include "runtime/names.h"

TEST(Names, NumberAfterAFixedLengthPrefix) {
    struct Case {
        const char* name;
        std::size_t prefix;
        std::optional<int> expected;
    };
    // The prefix is counted, not compared. What follows must be digits to the end, so "-4" and
    // "3a" give nothing.
    const Case cases[] = {
        {"stobj12", 5, 12}, {"hit3", 3, 3},          {"hitstobj22", 8, 22}, {"s1", 1, 1},
        {"lb33", 2, 33},    {"hit", 3, std::nullopt}, {"hitx", 3, std::nullopt}, {"hit3a", 3, std::nullopt},
        {"thing-4", 5, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::numberAfterPrefix(c.name, c.prefix), c.expected) << c.name;
}

TEST(Names, SplitPathDropsEmptyParts) {
    EXPECT_EQ(rt::splitPath("tat.tab2"), (std::vector<std::string>{"tat", "tab2"}));
    EXPECT_EQ(rt::splitPath(".a..b."), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(rt::splitPath("").empty());
}
