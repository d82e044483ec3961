// Asset loading and validation: every problem names file, element and what is wrong.
#include <gtest/gtest.h>

#include "runtime/library.h"

namespace {

// The map gives each known picture its size. Left out, no picture exists, which is what the
// missing art case relies on. Reading problems are listed ahead of those from validate().
std::vector<std::string> problemsOf(const std::string& json, const std::map<std::string, std::pair<double, double>>& arts = {}) {
    std::vector<rt::AssetProblem> problems;
    auto lib = rt::Library::fromJson(json, problems, arts);
    for (auto& p : lib->validate()) problems.push_back(p);
    std::vector<std::string> out;
    for (auto& p : problems) out.push_back(p.element + ": " + p.problem);
    return out;
}

TEST(Library, ValidatorNamesEachProblem) {
    struct Case {
        const char* what;
        const char* json;
        const char* expected;
    };
    // Each set has one thing wrong. The duplicate name clashes because the ranges 1 to 2 and 2 to
    // 3 share state 2; the bad range ends at 5 in a symbol of two states. A symbol that gives no
    // states has one, hence "state 1" in the missing art text.
    const Case cases[] = {
        {"unknown symbol", R"({"symbols": {"A": {"children": [{"name": "x", "symbol": "Nope"}]}}})", "A.x: unknown symbol 'Nope'"},
        {"missing art", R"({"symbols": {"A": {"art": "room/none"}}})", "A: state 1 draws missing picture 'room/none'"},
        {"duplicate name", R"({"symbols": {"B": {}, "A": {"states": 3, "children": [
            {"name": "x", "symbol": "B", "in": [1, 2]}, {"name": "x", "symbol": "B", "in": [2, 3]}]}}})",
         "A.x: instance name used twice in the same states"},
        {"bad range", R"({"symbols": {"B": {}, "A": {"states": 2, "children": [{"name": "x", "symbol": "B", "in": [1, 5]}]}}})",
         "A.x: state range 1..5 is outside 1..2"},
        {"bad label", R"({"symbols": {"B": {}, "A": {"states": ["bg1"], "children": [{"name": "x", "symbol": "B", "in": "zoom9"}]}}})",
         "A.x: 'in' names the unknown state label 'zoom9'"},
        {"start state", R"({"symbols": {"B": {"states": 2}, "A": {"children": [{"name": "x", "symbol": "B", "state": 3}]}}})",
         "A.x: starts in state 3 of 2"},
        {"twice labelled", R"({"symbols": {"A": {"states": ["a", "a"]}}})", "A: state label 'a' used twice"},
    };
    for (const auto& c : cases) {
        auto problems = problemsOf(c.json);
        // Guards the front() below, which needs at least one entry.
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems.front(), c.expected) << c.what;
    }
}

// The counterpart of the duplicate case above: the two children have a name in common but no
// state, so a lookup by name finds one of them at a time.
TEST(Library, SameNameInSeparateStatesIsFine) {
    EXPECT_TRUE(problemsOf(R"({"symbols": {"B": {}, "A": {"states": ["bg1", "zoom1"], "children": [
        {"name": "thing1", "symbol": "B", "in": "bg1"}, {"name": "thing1", "symbol": "B", "in": "zoom1"}]}}})").empty());
}

TEST(Library, MalformedJsonIsAProblemNotACrash) {
    // Cut off in the middle of an object. Loading still returns a library that can be validated,
    // and that adds no second problem.
    auto problems = problemsOf("{\"symbols\": {\"A\": ");
    ASSERT_EQ(problems.size(), 1u);
    // The text starts with the colon because a file that cannot be parsed has no element to name.
    EXPECT_EQ(problems[0], ": not valid JSON");
    EXPECT_EQ(problemsOf(R"({"symbols": {"A": {"states": "many"}}})").front(), "A: 'states' must be a count or a non-empty list");
}

TEST(Library, SvgSizeFromAttributesOrViewBox) {
    // Both are filled in by the calls below and reused, so each check has to follow its own call.
    double w = 0, h = 0;
    // A unit of px is dropped and the number kept: "80px" gives 80.
    EXPECT_TRUE(rt::svgSize(R"(<svg xmlns="x" width="120" height="80px">)", w, h));
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 80);
    // Without width and height the size is the last two numbers of the viewBox, here behind an XML
    // declaration.
    EXPECT_TRUE(rt::svgSize(R"(<?xml?><svg viewBox="0 0 1200 700">)", w, h));
    EXPECT_EQ(w, 1200);
    // Also covers single quotes and a viewBox separated by commas.
    EXPECT_TRUE(rt::svgSize(R"(<svg width="100%" height='100%' viewBox='0,0,50,40'>)", w, h)) << "percent: the viewBox";
    EXPECT_EQ(w, 50);
    EXPECT_EQ(h, 40);
    EXPECT_TRUE(rt::svgSize(R"(<svg stroke-width="3" width="7" height="9">)", w, h)) << "not fooled by stroke-width";
    EXPECT_EQ(w, 7);
    // With neither attributes nor a viewBox there is no size to give, and the result says so.
    EXPECT_FALSE(rt::svgSize("<svg>", w, h));
}

TEST(Library, LoadsAFolderAndChecksRequirements) {
    // Built from the source folder, so the test does not depend on the directory it is started
    // from.
    rt::DirectorySource source(std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/runtime");
    std::vector<rt::AssetProblem> problems;
    auto lib = rt::Library::load(source, problems);
    for (auto& p : lib->validate()) problems.push_back(p);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0].text());
    // Has to end the test on null, as the next line dereferences the picture.
    ASSERT_NE(lib->art("demo/box"), nullptr);
    EXPECT_EQ(lib->art("demo/box")->width, 100);

    rt::DirectorySource broken(std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/broken");
    // The list is shared with the first half and only ever added to by loading, so it is emptied
    // before the second set.
    problems.clear();
    lib = rt::Library::load(broken, problems);
    for (auto& p : lib->validate()) problems.push_back(p);
    std::vector<std::string> texts;
    for (auto& p : problems) texts.push_back(p.problem);
    // Searched for anywhere in the list, because this set has more than one problem and their
    // order is not at issue.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "required state label 'zoom2' is missing"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "required child 'storagedevice' is missing"), texts.end());
}

}  // namespace
