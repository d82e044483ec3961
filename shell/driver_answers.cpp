// What the scripted driver may ask of the shell.
#include "shell/main.h"

namespace shell {

std::optional<nlohmann::json> Main::inspect(const std::string& what) const {
    using nlohmann::json;
    if (what == "screen") return json(main_ ? main_->currentLabel() : std::string());
    if (what == "view") return bgClip_ ? json(bgClip_->shownView()) : json(nullptr);
    if (what == "flags") return bgClip_ ? json(bgClip_->setFlags()) : json(nullptr);
    if (what != "shell") return std::nullopt;
    json out = {
        {"lev", lev_},
        {"selectCnt", records_.selectCnt},
        {"overallTime", records_.overallTime},
        {"overallScore", records_.overallScore},
        {"strloc", strloc_},
        {"loc1", loc1_ ? json(*loc1_) : json(nullptr)},
        {"loc2", loc2_ ? json(*loc2_) : json(nullptr)},
        {"optionsVar", optionsVar_},
        {"gamePauseVar", gamePauseVar_},
        {"pauseSoundVar", pauseSoundVar_},
        {"soundVar", soundVar_},
        {"cc", cc_},
        {"aa", aa_},
        {"adCnt", adCnt_},
        {"adDisplay", adDisplay_},
        {"adTimer", adTimer_},
    };
    for (int n = 1; n <= Records::kRooms; ++n) {
        out[Records::timeKey(n)] = records_.timeCount(n);
        out[Records::scoreKey(n)] = records_.gameScore(n);
    }
    return out;
}

}  // namespace shell
