// The settings file: every link and identifier, and a clear stop when one is malformed.
#include <fstream>

#include "shell/settings.h"
#include "tests/support/stand_in_rooms.h"
#include "tests/support/temp_folder.h"

using nlohmann::json;

namespace {

// Returns the raw text so that each test can parse a copy of its own and spoil it. If the file
// cannot be opened the result is empty, and parsing it then throws.
std::string shipped() {
    std::ifstream in(std::string(ESCAPE_SOURCE_DIR) + "/config/settings.json");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Settings, TheShippedFileHoldsEveryLink) {
    shell::Settings s = shell::Settings::load(std::string(ESCAPE_SOURCE_DIR) + "/config/settings.json");
    // The loaded arrays are indexed by tile, panel or room number, while the lists in the file
    // start at 0: the first of the 17 tile links belongs to tile 6. A result of 0 from rfind with
    // position 0 means that the text starts with the prefix.
    for (int tile = 6; tile <= 22; ++tile) EXPECT_EQ(s.otherGameLinks[static_cast<std::size_t>(tile)].rfind("https://", 0), 0u);
    for (int k = 1; k <= 17; ++k) EXPECT_EQ(s.panelLinks[static_cast<std::size_t>(k)].rfind("https://", 0), 0u);
    for (int room = 1; room <= 5; ++room) EXPECT_EQ(s.walkthroughLinks[static_cast<std::size_t>(room)].rfind("https://", 0), 0u);
    EXPECT_EQ(s.advertPublisherId, std::string(32, '0'));
    EXPECT_EQ(s.fullScreenAdvertKey, "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(s.rating.title, "Rate This App");
    EXPECT_EQ(s.rating.promptMessage, "Please rate my app!");
    EXPECT_EQ(s.rating.schedule, (std::array<int, 3>{0, 6, 0}));
}

// Each case spoils one value of an otherwise valid document, so the reported key can only come
// from that change.
TEST(Settings, AMalformedValueIsReportedByItsKey) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* key;
    };
    // The messages give the list index and, for tiles and rooms, the number a reader knows: index
    // 4 is tile 4 + 6 = 10, and index 2 is room 3. Erasing one tile link leaves 16 where 17 are
    // required.
    const Case cases[] = {
        {"missing", [](json& d) { d.erase("makerStorePage"); }, "'makerStorePage' is missing"},
        {"not an address", [](json& d) { d["walkthroughLinks"][2] = "video three"; }, "'walkthroughLinks[2] (room 3)'"},
        {"a tile link of another scheme", [](json& d) { d["otherGameLinks"][4] = "ftp://x"; }, "'otherGameLinks[4] (tile 10)'"},
        {"too few tile links", [](json& d) { d["otherGameLinks"].erase(0); }, "'otherGameLinks' must be a list of 17"},
        {"too many panel links", [](json& d) { d["panelLinks"].push_back("https://a.b"); }, "'panelLinks'"},
        {"a short publisher id", [](json& d) { d["advertPublisherId"] = "0123"; }, "'advertPublisherId' must be 32 hexadecimal"},
        {"a key without hyphens", [](json& d) { d["fullScreenAdvertKey"] = std::string(36, '0'); }, "'fullScreenAdvertKey'"},
        {"a rating text that is a number", [](json& d) { d["rating"]["title"] = 5; }, "'rating.title' must be a text"},
        {"two scheduling numbers", [](json& d) { d["rating"]["schedule"] = json::array({0, 6}); }, "'rating.schedule'"},
        {"no rating", [](json& d) { d.erase("rating"); }, "'rating' is missing"},
    };
    for (const Case& c : cases) {
        // Parsed anew for each case, otherwise the damage of earlier cases would remain and might
        // be reported first.
        json doc = json::parse(shipped());
        c.spoil(doc);
        try {
            shell::Settings::parse(doc.dump(), "config/settings.json");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.key), std::string::npos) << c.what << ": " << message;
            // The name given to parse must open the message, so that whoever reads it knows which
            // file to correct.
            EXPECT_EQ(message.rfind("config/settings.json: ", 0), 0u) << message;
        }
    }
    // The JSON library's own parse error does not derive from std::runtime_error, so parse has to
    // turn it into one for callers that catch only that type.
    EXPECT_THROW(shell::Settings::parse("{not json", "x"), std::runtime_error);
}

// The same check seen from outside: the exception must leave the game's constructor, so no game
// exists with half-read settings.
TEST(Settings, AMalformedFileStopsStartUp) {
    testing_support::TempFolder dir;
    json doc = json::parse(shipped());
    // Index 16 is the last of the 17 panel links, so the check has to reach the end of the list.
    doc["panelLinks"][16] = "not a link";
    std::string file = dir.path() + "/settings.json";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the game opens it.
    std::ofstream(file) << doc.dump();
    platform::GameOptions options = testing_support::gameOptions();
    options.settingsFile = file;
    try {
        platform::HeadlessGame game(options);
        ADD_FAILURE() << "the game started";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("'panelLinks[16]'"), std::string::npos) << e.what();
    }
}

}  // namespace
