// A save that fails (the store's folder cannot be made) is said, and the next save writes
// everything that waited.
#include <fstream>

#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::json;
using testing_support::StandInGame;
using testing_support::TempFolder;

namespace {

TEST(FailedSave, TheLanguageChoiceIsSaidToWaitAndIsSavedWithTheNextRecord) {
    TempFolder dir;
    std::string storeDir = dir.path() + "/data";
    std::ofstream(storeDir) << "a file where the store's folder should be";
    {
        StandInGame g(storeDir);
        g.toTitle();
        g.run("move 185 628");
        testing::internal::CaptureStderr();
        g.tap("lb3");
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("could not be saved"), std::string::npos) << said;
        EXPECT_NE(said.find("strloc"), std::string::npos) << said;
        EXPECT_EQ(g.pending()["strloc"], 3) << "the choice waits";

        std::filesystem::remove(storeDir);  // the folder can be made now
        g.tap("play_btn");
        g.startRoom(1);
        testing::internal::CaptureStderr();
        g.playAndFinish(2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(g.pending().empty());
    }
    StandInGame g(storeDir);
    json shell = g.shell();
    EXPECT_EQ(shell["strloc"], 3);
    EXPECT_EQ(shell["loc1"], "русский");
    EXPECT_EQ(shell["timeCount1"], 2);
}

}  // namespace
