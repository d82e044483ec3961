/*
 * Passes the game's requests for sound, links and the display on to the page's JavaScript,
 * recording each of them first. An address reaches the page only after isWebAddress() accepts it.
 */
#include "platform/web/web_services.h"

#include <algorithm>
#include <cctype>

#include "platform/web/js_bridge.h"

namespace platform {

rt::ChannelId WebSound::play(const std::string& asset, int loops) {
    rt::ChannelId channel = next_++;
    log_.record("sound", "play", {asset, loops});
    js_sound_play(asset.c_str(), loops, channel);
    return channel;
}

void WebSound::stopAll() {
    log_.record("sound", "stopAll");
    js_sound_stop_all();
}

bool isWebAddress(const std::string& url) {
    std::string lower(url.size(), '\0');
    // The unsigned char matters: tolower is undefined for negative values other than EOF.
    std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* scheme : {"http://", "https://"}) {
        std::string s(scheme);
        if (lower.rfind(s, 0) == 0 && lower.size() > s.size() && lower[s.size()] != '/') return true;
    }
    return false;
}

bool WebLinks::open(const std::string& url) {
    bool opened = isWebAddress(url);
    log_.record("links", "open", {url, opened});
    if (opened) js_open_link(url.c_str());
    return opened;
}

void WebAppLife::keepAwake() {
    log_.record("app", "keepAwake");
    js_keep_awake();
}

void WebAppLife::setUpDisplay() {
    log_.record("app", "setUpDisplay");
    js_set_up_display();
}

void WebAppLife::exit() {
    log_.record("app", "exit");
    // A repeated exit is still logged, but js_exit() runs once.
    if (exited_) return;
    exited_ = true;
    js_exit();
}

std::string WebAppLife::architecture() const { return js_is_arm() ? "ARM" : "x86"; }

}  // namespace platform
