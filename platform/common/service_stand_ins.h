/*
 * Plays the part of the game's sound, link, app life, advert and rating services by writing the
 * calls to a log. The objects share one CallLog by reference, so the log must outlive them, and
 * they keep only the state that later answers need. Calls come in from the game; the full-screen
 * adverts and the rating can also be driven from the other side, through notifyShown(),
 * notifyHidden() and setRated().
 */
#pragma once
// Service stand-ins that do nothing but record each call, in order, with its arguments.
// The driver's "calls" command reports them; the desktop and browser builds use the
// advert stand-ins as well, since the game has no real advertising service.
#include <functional>
#include <string>

#include "platform/common/call_log.h"
#include "runtime/services.h"

namespace platform {

class RecordingSound : public rt::Sound {
public:
    explicit RecordingSound(CallLog& log) : log_(log) {}
    rt::ChannelId play(const std::string& asset, int loops) override;
    void stopAll() override;

private:
    CallLog& log_;
    rt::ChannelId next_ = 1;
};

class RecordingLinks : public rt::Links {
public:
    explicit RecordingLinks(CallLog& log) : log_(log) {}
    bool open(const std::string& url) override;

private:
    CallLog& log_;
};

class RecordingAppLife : public rt::AppLife {
public:
    explicit RecordingAppLife(CallLog& log, std::string architecture = "x86") : log_(log), arch_(std::move(architecture)) {}
    void keepAwake() override { log_.record("app", "keepAwake"); }
    void setUpDisplay() override { log_.record("app", "setUpDisplay"); }
    void exit() override {
        log_.record("app", "exit");
        // Nothing stops here: the flag is all that changes, and whoever runs the game has to ask
        // exited().
        exited_ = true;
    }
    // Leaves no entry in the log; the answer is fixed at construction.
    std::string architecture() const override { return arch_; }
    bool exited() const { return exited_; }

private:
    CallLog& log_;
    std::string arch_;
    bool exited_ = false;
};

class RecordingAdverts : public rt::Adverts {
public:
    explicit RecordingAdverts(CallLog& log) : log_(log) {}
    void start(const std::string& publisherId) override { log_.record("adverts", "start", {publisherId}); }
    void showBanner() override { log_.record("adverts", "showBanner", {"bottom"}); }
    void showInterstitial() override { log_.record("adverts", "showInterstitial"); }

private:
    CallLog& log_;
};

// The game hands over two callbacks in subscribe(), and the notify methods run them later.
// showCached() only records the request, so no callback runs until the service's side is played
// from outside.
class RecordingFullScreenAdverts : public rt::FullScreenAdverts {
public:
    explicit RecordingFullScreenAdverts(CallLog& log) : log_(log) {}
    void setLogLevelInfo() override { log_.record("fullScreenAdverts", "setLogLevel", {"info"}); }
    void setPublisherKey(const std::string& key) override { log_.record("fullScreenAdverts", "setPublisherKey", {key}); }
    void fetchAndCache() override { log_.record("fullScreenAdverts", "fetchAndCache"); }
    void showCached() override { log_.record("fullScreenAdverts", "showCached"); }
    void subscribe(std::function<void()> onShown, std::function<void()> onHidden) override {
        log_.record("fullScreenAdverts", "subscribe");
        // A later subscribe() replaces both callbacks, so just the last subscriber is told.
        onShown_ = std::move(onShown);
        onHidden_ = std::move(onHidden);
    }
    // The driver's "advert shown" / "advert hidden" commands play the service's part.
    void notifyShown() { if (onShown_) onShown_(); }
    // Before subscribe() the function is empty, and calling an empty std::function throws; the
    // test makes an early notice do nothing.
    void notifyHidden() { if (onHidden_) onHidden_(); }

private:
    CallLog& log_;
    std::function<void()> onShown_, onHidden_;
};

class RecordingRatingPrompt : public rt::RatingPrompt {
public:
    explicit RecordingRatingPrompt(CallLog& log) : log_(log) {}
    void create(const rt::RatingTexts& t) override;
    void reportLaunch() override { log_.record("rating", "reportLaunch"); }
    bool isRated() const override {
        log_.record("rating", "isRated");
        return rated_;
    }
    void show(const std::string& title, const std::string& message) override { log_.record("rating", "show", {title, message}); }
    // Sets what isRated() answers from now on. It is not recorded, being the service's side and
    // not a call from the game.
    void setRated(bool rated) { rated_ = rated; }

private:
    CallLog& log_;  // isRated() is const but recorded
    bool rated_ = false;
};

// The advertising and rating stand-ins that every backend runs, recording into one log.
struct AdvertStandIns {
    // One log for all three keeps their entries in a single sequence.
    explicit AdvertStandIns(CallLog& log) : adverts(log), fullScreen(log), rating(log) {}
    // Hands out pointers to the members, so this object must stay in place for as long as the
    // services are used.
    void wireInto(rt::Services& services) {
        services.adverts = &adverts;
        services.fullScreenAdverts = &fullScreen;
        services.rating = &rating;
    }
    RecordingAdverts adverts;
    RecordingFullScreenAdverts fullScreen;
    RecordingRatingPrompt rating;
};

}  // namespace platform
