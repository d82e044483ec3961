// What the scripted driver may ask of the shell.
#include "shell/main.h"

namespace shell {

// An unknown question gives nullopt, while a known one that has no answer yet gives a JSON null:
// "view" and "flags" do so as long as no room exists.
std::optional<nlohmann::json> Main::inspect(const std::string& what) const {
    using nlohmann::json;
    if (what == "screen") return json(main_ ? main_->currentLabel() : std::string());
    if (what == "view") return bgClip_ ? json(bgClip_->shownView()) : json(nullptr);
    if (what == "flags") return bgClip_ ? json(bgClip_->setFlags()) : json(nullptr);
    if (what != "shell") return std::nullopt;
    // The keys are what the driver asks by and differ from the members: "adCnt" is the idle tick
    // count, and "adTimer" is true while the app is in the background.
    json out = {
        {"lev", lev_},
        {"selectCnt", records_.selectCnt},
        {"overallTime", records_.overallTime},
        {"overallScore", records_.overallScore},
        {"strloc", strloc_},
        {"loc1", storedLanguageName_ ? json(*storedLanguageName_) : json(nullptr)},
        {"loc2", storedFlagState_ ? json(*storedFlagState_) : json(nullptr)},
        {"optionsVar", optionsOpen_},
        {"gamePauseVar", paused_},
        {"pauseSoundVar", soundSwitchedOff_},
        {"soundVar", soundOff_},
        {"cc", carouselPage_},
        {"aa", stripX_},
        {"adCnt", idleTicks_},
        {"adDisplay", fullScreenAdvertShown_},
        {"adTimer", inBackground_},
    };
    // Each room adds two entries, with key names taken from Records so that they cannot drift from
    // the ones used there.
    for (int n = 1; n <= Records::kRooms; ++n) {
        out[Records::timeKey(n)] = records_.timeCount(n);
        out[Records::scoreKey(n)] = records_.gameScore(n);
    }
    return out;
}

}  // namespace shell
