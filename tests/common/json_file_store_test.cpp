// The JSON file store when things go wrong: damaged files, saves that fail, saves cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "platform/common/json_file_store.h"

namespace {

namespace fs = std::filesystem;

// Gives a test its own directory, named with two random numbers so that runs do not meet, and
// removes it with everything inside when the test ends.
class Folder {
public:
    Folder() {
        std::random_device rd;
        path_ = (fs::temp_directory_path() / ("store-test-" + std::to_string(rd()) + std::to_string(rd()))).string();
        fs::create_directories(path_);
    }
    ~Folder() {
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// text.
std::string slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the text is on disk before a
// store opens the file.
void write(const std::string& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Opens the store with standard error captured; returns what was said.
std::string openQuietly(const std::string& folder, std::unique_ptr<platform::JsonFileStore>& store) {
    // Capture starts before the store is built, because the constructor itself reports what it
    // finds.
    testing::internal::CaptureStderr();
    store = std::make_unique<platform::JsonFileStore>(folder, "Vuvad");
    return testing::internal::GetCapturedStderr();
}

TEST(DamagedStoreFile, EveryDamagedCopyKeepsItsOwnSetAsideName) {
    Folder folder;
    std::set<std::string> asides;
    // An object cut off midway, text that is no JSON, and valid JSON that is an array instead of
    // an object.
    for (const char* damage : {"{\"strloc\": ", "garbage", "[1, 2]"}) {  // within one second
        write(folder.file("Vuvad.json"), damage);
        std::unique_ptr<platform::JsonFileStore> store;
        std::string said = openQuietly(folder.path(), store);
        ASSERT_FALSE(store->setAside().empty()) << damage;
        EXPECT_NE(said.find(store->setAside()), std::string::npos) << said;
        EXPECT_EQ(slurp(store->setAside()), damage);
        asides.insert(store->setAside());
    }
    // Two copies sharing a name would leave fewer than three entries in the set.
    EXPECT_EQ(asides.size(), 3u);
    // Searching backwards from position 0 can match only there, so this is a prefix test.
    for (const auto& aside : asides) EXPECT_EQ(aside.rfind(folder.file("Vuvad.json.damaged-"), 0), 0u) << aside;
}

TEST(DamagedStoreFile, AHugeKeyIsCutInTheMessage) {
    Folder folder;
    // The key is 1 << 20 = 1048576 bytes long. The message must stay under 1000 bytes and still
    // state that full length.
    write(folder.file("Vuvad.json"), "{\"" + std::string(1 << 20, 'k') + "\": [1]}");
    std::unique_ptr<platform::JsonFileStore> store;
    std::string said = openQuietly(folder.path(), store);
    EXPECT_LT(said.size(), 1000u) << said.substr(0, 300);
    EXPECT_NE(said.find("(1048576 bytes)"), std::string::npos) << said.substr(0, 300);
}

TEST(FailedSave, SaysWhyKeepsTheValuesAndWritesThemAtTheNextFlush) {
    Folder folder;
    std::string storeFolder = folder.file("data");
    // A plain file holds the folder's name, so nothing can be created beneath it and the flush has
    // to fail.
    write(storeFolder, "a file where the folder should be");
    std::unique_ptr<platform::JsonFileStore> store;
    openQuietly(storeFolder, store);
    store->set("strloc", 3.0);
    store->set("loc1", std::string("русский"));
    EXPECT_FALSE(store->flush());
    // This is the POSIX system's wording for ENOTDIR.
    EXPECT_NE(store->flushProblem().find("Not a directory"), std::string::npos) << store->flushProblem();
    EXPECT_EQ(store->pending().size(), 2u) << "the values wait";
    EXPECT_EQ(store->number("strloc"), 3.0) << "and the game still sees them";

    fs::remove(storeFolder);  // the player mends the folder
    // The third value joins the two still pending, so one successful flush must write all three.
    store->set("selectCnt", 5.0);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(store->flushProblem(), "");
    EXPECT_TRUE(store->pending().empty());
    // A second store reads the folder afresh, which shows that the values reached the disk and not
    // just the first store's memory.
    std::unique_ptr<platform::JsonFileStore> again;
    openQuietly(storeFolder, again);
    EXPECT_EQ(again->number("strloc"), 3.0);
    EXPECT_EQ(again->text("loc1"), "русский");
    EXPECT_EQ(again->number("selectCnt"), 5.0);
}

TEST(FailedSave, WhenTheTemporaryFileCannotBeMadeTheOldFileStays) {
    Folder folder;
    {
        platform::JsonFileStore store(folder.path(), "Vuvad");
        store.set("strloc", 2.0);
        ASSERT_TRUE(store.flush());
    }
    std::string before = slurp(folder.file("Vuvad.json"));
    // The temporary file's place is taken by a folder: the write cannot start.
    platform::JsonFileStore store(folder.path(), "Vuvad");
    // The folder is made only after the store is open, because opening deals with a leftover under
    // this name, as the SaveCutShort test shows.
    fs::create_directory(folder.file("Vuvad.json.tmp"));
    store.set("strloc", 9.0);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flushProblem().empty());
    // The comparison is byte for byte, so even a rewrite with the same values in another layout
    // would fail.
    EXPECT_EQ(slurp(folder.file("Vuvad.json")), before);
    EXPECT_TRUE(fs::is_directory(folder.file("Vuvad.json.tmp"))) << "nothing of the player's is removed";
}

// A temporary file does not count as a save until it has replaced the real one, even when its
// content is complete. The real file holds 4 and the leftovers hold 7 or nothing, so reading 4
// shows which file was used.
TEST(SaveCutShort, ATemporaryFileLeftBehindIsRemovedAndTheLastSaveCounts) {
    struct Case {
        const char* what;
        std::string temporary;
    };
    for (const Case& c : {Case{"half written", "{\n  \"strloc\": 7,\n  \"lo"}, Case{"empty", ""},
                          Case{"complete but not in place", "{\"strloc\": 7}\n"}}) {
        Folder folder;
        {
            platform::JsonFileStore store(folder.path(), "Vuvad");
            store.set("strloc", 4.0);
            ASSERT_TRUE(store.flush());
        }
        write(folder.file("Vuvad.json.tmp"), c.temporary);
        std::unique_ptr<platform::JsonFileStore> store;
        std::string said = openQuietly(folder.path(), store);
        EXPECT_FALSE(fs::exists(folder.file("Vuvad.json.tmp"))) << c.what;
        EXPECT_NE(said.find("Vuvad.json.tmp"), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(store->number("strloc"), 4.0) << c.what;
        // The real file was undamaged, so nothing may be set aside.
        EXPECT_TRUE(store->setAside().empty()) << c.what;
    }
}

}  // namespace
