// String table files that are not tables stop the start as a missing one does; a table is
// decoded once, so even very long lines cost a lookup nothing.
#include <chrono>
#include <fstream>

#include "shell/string_tables.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;

// The three bytes that mark a file as UTF-8; they have to be skipped, or they would become part of
// the first line.
const std::string kBom = "\xEF\xBB\xBF";

TEST(StringTableFiles, ATableThatHoldsNoKeyLineStopsTheStartNamingTheFile) {
    struct Case {
        const char* what;
        const char* file;
        std::string contents;
    };
    // None of these holds a line that starts with a key and its equals sign; a key behind comment
    // slashes does not count. The picture's length of 20 is given explicitly because its bytes
    // contain zeros, at which a plain C string would end.
    const Case cases[] = {
        {"empty", "Main_EN.txt", ""},
        {"only the byte-order mark", "Main_EN.txt", kBom},
        {"a picture", "Main_EN.txt", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20)},
        {"text without keys", "Main_EN.txt", kBom + "play\nyes\n// IDS_TR_PLAY=play\n"},
        {"a key without its equals sign", "Main_EN.txt", kBom + "IDS_TR_PLAY play\n"},
        {"another language", "Main_RU.txt", ""},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        // All tables are copied and then one is overwritten, so the start can fail only on the
        // file the case names.
        fs::copy(std::string(ESCAPE_SOURCE_DIR) + "/strings", dir.path());
        std::ofstream(dir.path() + "/" + c.file, std::ios::binary | std::ios::trunc) << c.contents;
        platform::GameOptions options = testing_support::gameOptions();
        options.stringsDir = dir.path();
        try {
            platform::HeadlessGame game(options);
            ADD_FAILURE() << c.what << ": the game started";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(StringTableFiles, AFiveMegabyteLineCostsALookupNothing) {
    // Languages are numbered from 1, English being 1, so the array has one slot more and slot 0
    // stays empty.
    std::array<std::string, shell::kLanguageCount + 1> raw;
    const std::string huge(5 << 20, 'w');
    raw[1] = kBom + "IDS_TR_HUGE=" + huge + "\nIDS_TR_PLAY=play\nIDS_TR_NO=no\n";
    // The other languages lack the play key, which forces the fallback to English, and have a text
    // of their own for "no", which must win over it.
    for (std::size_t i = 2; i < raw.size(); ++i) raw[i] = kBom + huge + "\nIDS_TR_NO=nein\n";
    shell::StringTables tables(raw);
    // The clock starts after the tables are built, so only the lookups are measured and not the
    // decoding.
    auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < 500; ++n) {
        ASSERT_EQ(shell::lookupText(tables, 1, "IDS_TR_PLAY="), "play");
        ASSERT_EQ(shell::lookupText(tables, 5, "IDS_TR_PLAY="), "play") << "from the English table";
        ASSERT_EQ(shell::lookupText(tables, 5, "IDS_TR_NO="), "nein");
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Half a second for 1500 lookups leaves a third of a millisecond each, far too little to read
    // through five megabytes every time.
    EXPECT_LT(seconds, 0.5) << "1500 lookups";
    // The long text must come back whole; speed may not be bought by cutting it.
    EXPECT_EQ(shell::lookupText(tables, 1, "IDS_TR_HUGE=").size(), huge.size());
}

}  // namespace
