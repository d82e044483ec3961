// Symbol files that would take the game down if they were believed: a symbol inside itself,
// counts of states beyond memory, numbers beyond an int. Each is a problem of the set.
#include <gtest/gtest.h>

#include "runtime/library.h"
#include "runtime/stage.h"

namespace {

// Problems found on reading come first and those from validate() after them. The tests look at the
// first entry, so this order is part of what they check.
std::vector<std::string> problemsOf(const std::string& json) {
    std::vector<rt::AssetProblem> problems;
    auto lib = rt::Library::fromJson(json, problems);
    for (auto& p : lib->validate()) problems.push_back(p);
    std::vector<std::string> out;
    for (auto& p : problems) out.push_back(p.element + ": " + p.problem);
    return out;
}

TEST(LibraryLimits, WhatCannotBeMadeIsAProblem) {
    struct Case {
        const char* what;
        const char* json;
        const char* expected;
    };
    // In the cycles the expected text spells out the path back to the start, and a child shown in
    // just one state closes the loop as well. In the third case the counts are each below the
    // limit but add up to 6000 + 1 + 6000 = 12001. The numbers near the end need their check
    // before any conversion, because turning a double such as 1e300 into an int is undefined in
    // C++. The last one, 1.5, is small enough but not whole.
    const Case cases[] = {
        {"a symbol inside itself", R"({"symbols": {"A": {"children": [{"name": "a", "symbol": "A"}]}}})",
         "A: contains itself (A.a -> A)"},
        {"two symbols inside each other",
         R"({"symbols": {"A": {"children": [{"name": "b", "symbol": "B"}]}, "B": {"states": 2, "children": [{"name": "a", "symbol": "A", "in": 2}]}}})",
         "A: contains itself (A.b -> B.a -> A)"},
        {"counts beyond memory", R"({"symbols": {"A": {"states": [{"count": 6000}, "x", {"count": 6000}]}}})", "A: more than 10000 states"},
        {"a state count beyond memory", R"({"symbols": {"A": {"states": 1000000000}}})",
         "A: 'states' must be a whole number of at most 10000"},
        {"a start state beyond an int", R"({"symbols": {"B": {}, "A": {"children": [{"name": "x", "symbol": "B", "state": 1e300}]}}})",
         "A.x: 'state' must be a whole number of at most 10000"},
        {"a keyframe beyond an int",
         R"({"symbols": {"B": {}, "A": {"children": [{"name": "x", "symbol": "B", "keys": [{"state": -1e300}]}]}}})",
         "A.x: 'state' must be a whole number of at most 10000"},
        {"a range beyond an int", R"({"symbols": {"B": {}, "A": {"children": [{"name": "x", "symbol": "B", "in": [1, 1e20]}]}}})",
         "A.x: 'in' must be a whole number of at most 10000"},
        {"a fractional state", R"({"symbols": {"B": {"states": 3}, "A": {"children": [{"name": "x", "symbol": "B", "state": 1.5}]}}})",
         "A.x: 'state' must be a whole number of at most 10000"},
    };
    for (const auto& c : cases) {
        auto problems = problemsOf(c.json);
        // Must stop the test here when nothing was reported, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems.front(), c.expected) << c.what;
    }
}

// Leaf is reached four times, through both children of both pairs. Only a symbol met again on the
// path that leads down to it is a cycle, so a check that merely remembered what it had seen would
// fail here.
TEST(LibraryLimits, ASymbolUsedTwiceIsNoCycle) {
    const char* json = R"({"symbols": {"Leaf": {}, "Pair": {"children": [{"name": "a", "symbol": "Leaf"}, {"name": "b", "symbol": "Leaf"}]},
                           "Top": {"children": [{"name": "p", "symbol": "Pair"}, {"name": "q", "symbol": "Pair"}]}}})";
    EXPECT_TRUE(problemsOf(json).empty());
}

}  // namespace
