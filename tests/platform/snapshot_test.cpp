// escape-snapshot: a driver script, then the display drawn offscreen to PNG files.
#include <gtest/gtest.h>

#include "support/images.h"
#include "support/processes.h"

namespace {

using platform_tests::loadPng;
using platform_tests::runProgram;

// Runs the snapshot program as a separate process, with its options as arguments and the driver
// script as input, and judges it by exit code, output and the PNG files it leaves. Every test
// writes into its own folder. The exit code is checked before the pictures are loaded where a run
// should succeed, so a failed run reports its own output and not a missing file.
constexpr uint32_t kBox = 0xc98a4b;

std::vector<std::string> snapshot(std::vector<std::string> args) {
    // The program's path goes first; args is a copy, so the caller's list stays as it was.
    args.insert(args.begin(), ESCAPE_SNAPSHOT);
    return args;
}
std::string demoAssets() { return std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/runtime"; }
std::string frontendAssets() { return std::string(ESCAPE_SOURCE_DIR) + "/tests/platform/fixtures/frontend"; }

TEST(Snapshot, DrawsTheDisplayAfterTheScriptAndAnswersLikeTheDriver) {
    std::string dir = platform_tests::freshFolder("snap");
    // Two pictures come from one run: the script's snap writes first.png midway, and --out writes
    // end.png once the script is done.
    auto run = runProgram(snapshot({"--assets", demoAssets(), "--root", "Demo", "--out", dir + "/end.png"}), {},
                          "snap " + dir + "/first.png\n# a comment\nget box\nwait 100\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"path\":\"Demo.box\""), std::string::npos) << run.output;
    for (const char* name : {"/first.png", "/end.png"}) {
        auto shot = loadPng(dir + name);
        ASSERT_EQ(shot.width, 1200) << name;
        ASSERT_EQ(shot.height, 700) << name;
        EXPECT_TRUE(platform_tests::near(shot.at(150, 150), kBox, 6)) << name;
        // Equal counts for the whole picture and for the square at 100..200 mean that the box's
        // colour appears nowhere else.
        EXPECT_EQ(shot.countNear(kBox, 0, 0, 1200, 700, 6), shot.countNear(kBox, 100, 100, 200, 200, 6)) << name;
        EXPECT_TRUE(platform_tests::near(shot.at(50, 50), 0, 0)) << name;
    }
}

TEST(Snapshot, SizeStretchesTheStage) {
    std::string dir = platform_tests::freshFolder("snap_size");
    auto run = runProgram(snapshot({"--assets", demoAssets(), "--root", "Demo", "--size", "600x700", "--out", dir + "/half.png"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto shot = loadPng(dir + "/half.png");
    ASSERT_EQ(shot.width, 600);
    EXPECT_TRUE(platform_tests::near(shot.at(75, 150), kBox, 6));   // stage (150, 150)
    // The two pixels together prove the stretch: in a picture that was not narrowed, x 75 would be
    // left of the box and x 110 inside it, the opposite of what is expected.
    EXPECT_TRUE(platform_tests::near(shot.at(110, 150), 0, 0));     // stage (220, 150)
}

TEST(Snapshot, LanguageChoosesTheFonts) {
    // An authored Arabic caption: in Arabic it is drawn with the Arabic face; in English,
    // whose face has no Arabic letters, it is not the same picture.
    std::string dir = platform_tests::freshFolder("snap_lang");
    // The runs differ only in language and file name, so a difference between the pictures comes
    // from the language.
    for (const char* lang : {"EN", "AR"}) {
        auto run = runProgram(snapshot({"--assets", frontendAssets(), "--root", "GreetingBoard", "--lang", lang, "--quiet",
                                        "--out", dir + "/" + lang + ".png"}));
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    auto en = loadPng(dir + "/EN.png"), ar = loadPng(dir + "/AR.png");
    // An empty picture would also differ from the English one, so the comparison below needs this
    // first.
    ASSERT_FALSE(ar.empty());
    EXPECT_GT(ar.countNear(0xfff4d6, 100, 280, 1100, 420, 40), 1500);
    EXPECT_NE(en.rgb, ar.rgb);
}

TEST(Snapshot, FailsLoudly) {
    std::string dir = platform_tests::freshFolder("snap_fail");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string input;
        // 1 for assets or files that cannot be used, 2 for wrong options, 3 for a script command
        // that failed.
        int exitCode;
        const char* message;
    } cases[] = {
        {"a bad command", {"--assets", demoAssets(), "--root", "Demo", "--out", dir + "/a.png"}, "tap nothing_here\n", 3,
         "tap nothing_here"},
        {"broken assets", {"--assets", std::string(ESCAPE_SOURCE_DIR) + "/tests/fixtures/broken", "--out", dir + "/b.png"}, "", 1,
         "the game's assets are broken"},
        {"an unknown option", {"--frobnicate"}, "", 2, "usage: escape-snapshot"},
        {"an unwritable file", {"--assets", demoAssets(), "--root", "Demo", "--out", "/nonexistent/dir/c.png"}, "", 1,
         "cannot write"},
    };
    for (const auto& c : cases) {
        auto run = runProgram(snapshot(c.args), {}, c.input);
        // Expectations and not assertions, so one failing row does not hide the rest.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.what << ": " << run.output;
    }
    EXPECT_TRUE(!loadPng(dir + "/a.png").empty()) << "a bad command still leaves the picture";
}

}  // namespace
