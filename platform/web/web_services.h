#pragma once
// The services a browser offers the game: music through an audio element, links in a new
// tab, keeping the screen awake, full screen, a closing screen for exit. Each call is also
// recorded, so the test hook can report it like the headless driver does.
#include <string>

#include "platform/common/service_stand_ins.h"
#include "runtime/services.h"

namespace platform {

class WebSound : public rt::Sound {
public:
    explicit WebSound(CallLog& log) : log_(log) {}
    rt::ChannelId play(const std::string& asset, int loops) override;
    void stopAll() override;

private:
    CallLog& log_;
    rt::ChannelId next_ = 1;
};

class WebLinks : public rt::Links {
public:
    explicit WebLinks(CallLog& log) : log_(log) {}
    // Only http and https addresses open (in a new tab, without a way back to this page).
    bool open(const std::string& url) override;

private:
    CallLog& log_;
};

class WebAppLife : public rt::AppLife {
public:
    explicit WebAppLife(CallLog& log) : log_(log) {}
    void keepAwake() override;
    void setUpDisplay() override;
    void exit() override;
    // "ARM" on phones and tablets, "x86" elsewhere.
    std::string architecture() const override;
    bool exited() const { return exited_; }

private:
    CallLog& log_;
    bool exited_ = false;
};

// Whether an address may be opened: http:// or https:// followed by a host.
bool isWebAddress(const std::string& url);

}  // namespace platform
