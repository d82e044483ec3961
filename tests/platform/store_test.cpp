// The desktop stores: JSON files in the user's data folder, written only on flush.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/common/store_shelf.h"
#include "platform/sdl/user_data_folder.h"
#include "support/processes.h"

namespace {

namespace fs = std::filesystem;

// The desktop game's stores: JSON files in its folder, each store opened once.
struct NativeStores : platform::StoreShelf {
    // A second shelf on the same folder stands for the next run of the game: it shares no memory
    // with the first, so what it returns was read from the files.
    explicit NativeStores(const std::string& folder) : StoreShelf(platform::storesIn(folder)) {}
};

// Gives the whole file as one string, or an empty string if it cannot be opened.
std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(NativeStores, LiveInTheUsersDataFolder) {
    std::string home = platform_tests::freshFolder("xdg");
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // The variable has to be set while this runs. It is removed straight afterwards, so later
    // tests do not find their data folder here.
    std::string folder = native::userDataFolder();
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(folder, home + "/escape-game");
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(NativeStores, WhatWasFlushedComesBackInTheNextRunAndNothingElse) {
    std::string folder = platform_tests::freshFolder("stores");
    {
        // The inner block destroys this shelf before the next one opens. As timeCount1 must be
        // missing later, destroying a shelf must not flush what is pending.
        NativeStores stores(folder);
        rt::Store* s = stores.open("Vuvad");
        EXPECT_EQ(stores.open("Vuvad"), s);  // one store per name
        s->set("strloc", 7.0);
        s->set("loc1", std::string("unlocked"));
        s->set("gameScore1", 1234.5);
        ASSERT_TRUE(s->flush());
        s->set("timeCount1", 99.0);  // never flushed
        // The temporary file of a save must be gone once flush() has returned.
        EXPECT_FALSE(fs::exists(folder + "/Vuvad.json.tmp"));
    }
    NativeStores again(folder);
    rt::Store* s = again.open("Vuvad");
    EXPECT_EQ(s->number("strloc"), 7.0);
    EXPECT_EQ(s->text("loc1"), "unlocked");
    EXPECT_EQ(s->number("gameScore1"), 1234.5);
    EXPECT_FALSE(s->has("timeCount1"));
    EXPECT_FALSE(again.open("Other")->has("strloc"));  // stores do not share values
}

TEST(NativeStores, AProcessKilledAfterAFlushKeepsTheFlushedValues) {
    std::string folder = platform_tests::freshFolder("killed");
    // The child does the writing so that it can die without running destructors or exit handlers,
    // which might otherwise save the pending values.
    pid_t child = ::fork();
    if (child == 0) {
        NativeStores stores(folder);
        rt::Store* s = stores.open("Vuvad");
        s->set("strloc", 3.0);
        s->set("loc2", std::string("yes"));
        bool ok = s->flush();
        s->set("strloc", 5.0);  // pending when the process dies
        s->set("selectCnt", 2.0);
        // If the flush failed, the child exits with 1 instead. WIFSIGNALED is then false, and the
        // parent reports it.
        if (ok) ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child could not flush";
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    NativeStores stores(folder);
    rt::Store* s = stores.open("Vuvad");
    // 3, not the 5 that was set after the flush.
    EXPECT_EQ(s->number("strloc"), 3.0);
    EXPECT_EQ(s->text("loc2"), "yes");
    EXPECT_FALSE(s->has("selectCnt"));
}

// Saves of a few megabytes, one after another, killed at random moments until a few kills
// landed while the temporary file was being written (about one in three does).
TEST(NativeStores, AProcessKilledDuringASaveLeavesTheOldOrTheNewStoreAndNoTemporaryFile) {
    // 4,194,304 characters, so that writing takes long enough for a kill to land in the middle.
    const std::string big(4 << 20, 'x');
    // A fixed seed repeats the same folder of delays, though where in a save they fall still
    // depends on the machine.
    std::mt19937 random(17);
    int strays = 0;
    for (int round = 0; round < 40 && strays < 3; ++round) {
        std::string folder = platform_tests::freshFolder("killed-saving");
        // The child uses this pipe to tell the parent that its first save is complete.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            NativeStores stores(folder);
            rt::Store* s = stores.open("Vuvad");
            for (int version = 1;; ++version) {
                s->set("strloc", static_cast<double>(version));
                s->set("loc1", std::to_string(version) + big);  // tells which save it came from
                // Leaves by _exit, so the child does not run on into the parent's half of the
                // test.
                if (!s->flush()) ::_exit(1);
                if (version == 1 && ::write(ready[1], "r", 1) != 1) ::_exit(1);
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // Waits for the first save, so there is a whole store to find whenever the kill comes. The
        // parent has closed its own writing end; if the child exits early, read returns 0 here and
        // does not wait for ever.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child could not make its first save";
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Has to be looked at before the store is opened below, because opening it must clear the
        // leftover away.
        if (fs::exists(folder + "/Vuvad.json.tmp")) ++strays;

        NativeStores stores(folder);
        rt::Store* s = stores.open("Vuvad");
        EXPECT_FALSE(fs::exists(folder + "/Vuvad.json.tmp")) << "round " << round;
        auto version = s->number("strloc");
        auto text = s->text("loc1");
        ASSERT_TRUE(version && text) << "round " << round << ": a whole save is there";
        // Both values must come from one save: if strloc is 7, the text has to be "7" followed by
        // all the x's. A mixture of two saves or a shortened text fails.
        EXPECT_EQ(*text, std::to_string(static_cast<int>(*version)) + big) << "round " << round;
    }
    RecordProperty("killsDuringTheTemporaryFile", strays);
    // Without a single such kill, the rounds would say nothing about a save cut short.
    EXPECT_GT(strays, 0) << "no kill landed while a save was being written";
}

TEST(NativeStores, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::string contents;
    } cases[] = {
        {"truncated", "{\n  \"strloc\": 4,\n  \"loc1\": \"unl"},
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"not an object", "[1, 2, 3]"},
        {"wrong value type", "{\"strloc\": [4]}"},
    };
    for (const auto& c : cases) {
        std::string folder = platform_tests::freshFolder("damaged");
        // The stream is a temporary that closes at the end of this statement, so the contents are
        // in the file before the store opens it. Binary mode keeps the bytes as given, zeros
        // included.
        std::ofstream(folder + "/Vuvad.json", std::ios::binary) << c.contents;
        NativeStores stores(folder);
        rt::Store* s = stores.open("Vuvad");
        EXPECT_TRUE(s->flushed().empty()) << c.what;
        EXPECT_FALSE(fs::exists(folder + "/Vuvad.json")) << c.what;
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            // Compares the beginning of the name only, since what follows the dash is left open.
            if (name.rfind("Vuvad.json.damaged-", 0) == 0) {
                ++aside;
                EXPECT_EQ(slurp(entry.path().string()), c.contents) << c.what;  // kept as it was
            }
        }
        EXPECT_EQ(aside, 1) << c.what;
        // The game carries on with a store that works.
        s->set("strloc", 1.0);
        EXPECT_TRUE(s->flush()) << c.what;
        // Reads through a new shelf, so the 1.0 comes from the new file and not from the store
        // still in memory.
        EXPECT_EQ(NativeStores(folder).open("Vuvad")->number("strloc"), 1.0) << c.what;
    }
}

}  // namespace
