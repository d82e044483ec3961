#pragma once
// What the game asks of the platform. Each backend supplies these; the headless backend
// supplies stand-ins that record every call (see platform/headless).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace rt {

// A stored value: a number or a text, as the game wrote it.
using StoreValue = std::variant<double, std::string>;

// Persistent key-value store. Writes are held until flush(); what was flushed is what
// survives the process.
class Store {
public:
    virtual ~Store() = default;
    virtual bool has(const std::string& key) const = 0;
    virtual std::optional<StoreValue> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, StoreValue value) = 0;
    // Writes every value to lasting storage; false when that failed, and the values then
    // wait for the next flush.
    virtual bool flush() = 0;
    // Why the last flush failed, where the store knows (empty otherwise).
    virtual std::string flushProblem() const { return {}; }
    // For inspection: what lasting storage holds, and what waits for a flush.
    virtual std::map<std::string, StoreValue> flushed() const = 0;
    virtual std::map<std::string, StoreValue> pending() const = 0;

    std::optional<double> number(const std::string& key) const {
        auto v = get(key);
        if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
        return std::nullopt;
    }
    std::optional<std::string> text(const std::string& key) const {
        auto v = get(key);
        if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
        return std::nullopt;
    }
};

using ChannelId = int;
constexpr int kLoopForever = 2147483647;

class Sound {
public:
    virtual ~Sound() = default;
    // Plays a sound asset (a name such as "bgSound") from its start, `loops` times.
    virtual ChannelId play(const std::string& asset, int loops) = 0;
    virtual void stopAll() = 0;
};

class Links {
public:
    virtual ~Links() = default;
    // Opens an http(s) address in the device's browser; anything else is refused (false).
    virtual bool open(const std::string& url) = 0;
};

class AppLife {
public:
    virtual ~AppLife() = default;
    virtual void keepAwake() = 0;
    // Top-left alignment, exact-fit scaling (width and height stretched independently),
    // interactive full-screen display.
    virtual void setUpDisplay() = 0;
    virtual void exit() = 0;
    virtual std::string architecture() const = 0;  // "ARM", "x86", ...
};

// Banner and interstitial adverts.
class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void start(const std::string& publisherId) = 0;
    virtual void showBanner() = 0;  // at the bottom of the screen
    virtual void showInterstitial() = 0;
};

// Full-screen adverts, with notifications when one is shown and hidden.
class FullScreenAdverts {
public:
    virtual ~FullScreenAdverts() = default;
    virtual void setLogLevelInfo() = 0;
    virtual void setPublisherKey(const std::string& key) = 0;
    virtual void fetchAndCache() = 0;
    virtual void showCached() = 0;
    virtual void subscribe(std::function<void()> onShown, std::function<void()> onHidden) = 0;
};

struct RatingTexts {
    std::string appId, title, message, rateButton, laterButton, declineButton;
    int n1 = 0, n2 = 0, n3 = 0;
};

class RatingPrompt {
public:
    virtual ~RatingPrompt() = default;
    virtual void create(const RatingTexts& texts) = 0;
    virtual void reportLaunch() = 0;
    virtual bool isRated() const = 0;
    virtual void show(const std::string& title, const std::string& message) = 0;
};

// Everything the game may call, for one run. Not owned.
struct Services {
    // Opens (or returns the already open) store of that name; never null.
    std::function<Store*(const std::string& name)> openStore;
    Sound* sound = nullptr;
    Links* links = nullptr;
    AppLife* app = nullptr;
    Adverts* adverts = nullptr;
    FullScreenAdverts* fullScreenAdverts = nullptr;
    RatingPrompt* rating = nullptr;
};

}  // namespace rt
