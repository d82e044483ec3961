#pragma once
// The game's settings (config/settings.json): every outside address and every advertising
// and rating identifier or text. Loading checks each key; a malformed file stops start-up
// with a message that names the key.
#include <array>
#include <string>

namespace shell {

struct RatingSettings {
    std::string appId;
    std::string title;          // of the created prompt
    std::string message;        // of the created prompt
    std::string rateButton, laterButton, declineButton;
    std::array<int, 3> schedule{0, 0, 0};
    std::string promptTitle;    // of every prompt shown
    std::string promptMessage;
};

struct Settings {
    static constexpr int kFirstOtherGameTile = 6;
    static constexpr int kLastOtherGameTile = 22;
    static constexpr int kOwnStoreTile = 10;  // the tile that shows this game's own store page

    // Store pages behind level select tiles 6 to 22 (index = tile number; 0..5 empty).
    std::array<std::string, 23> otherGameLinks;
    // Store pages of the more-games panel entries link1..link17 (index 0 empty).
    std::array<std::string, 18> panelLinks;
    std::string makerStorePage;
    std::string makerStoreSearch;
    // Walkthrough videos of rooms 1 to 5 (index 0 empty).
    std::array<std::string, 6> walkthroughLinks;
    std::string advertPublisherId;     // 32 hexadecimal digits
    std::string fullScreenAdvertKey;   // 8-4-4-4-12 hexadecimal digits
    RatingSettings rating;

    const std::string& ownStorePage() const { return otherGameLinks[kOwnStoreTile]; }

    // Parses settings text; `source` names the file in messages. Throws std::runtime_error
    // naming the first key that is missing or malformed.
    static Settings parse(const std::string& text, const std::string& source);
    // Reads and parses the file.
    static Settings load(const std::string& path);
};

}  // namespace shell
