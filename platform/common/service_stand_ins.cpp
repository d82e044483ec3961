/*
 * Records sound, link and rating calls in the log and makes up the answers the game expects.
 */
#include "platform/common/service_stand_ins.h"

namespace platform {

rt::ChannelId RecordingSound::play(const std::string& asset, int loops) {
    log_.record("sound", "play", {asset, loops});
    // Numbers start at 1 and go up with each play; stopAll() does not reset them.
    return next_++;
}

void RecordingSound::stopAll() { log_.record("sound", "stopAll"); }

bool RecordingLinks::open(const std::string& url) {
    bool allowed = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
    log_.record("links", "open", {url, allowed});
    return allowed;
}

void RecordingRatingPrompt::create(const rt::RatingTexts& t) {
    log_.record("rating", "create",
                {t.appId, t.title, t.message, t.rateButton, t.laterButton, t.declineButton, t.n1, t.n2, t.n3});
}

}  // namespace platform
