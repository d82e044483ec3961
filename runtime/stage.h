#pragma once
// The stage: the root of the display tree and the event loop around it.
// It owns the library, the clock, the tweens and the input router, runs the display
// ticks, and counts changes so that a frontend draws only when something changed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/element.h"
#include "runtime/input.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/tween.h"

namespace rt {

enum class Key { Back, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

using ListenerId = uint64_t;

class Stage {
public:
    static constexpr double kDefaultTicksPerSecond = 30;
    static constexpr double kWidth = 1200;
    static constexpr double kHeight = 700;

    explicit Stage(std::shared_ptr<const Library> library, double ticksPerSecond = kDefaultTicksPerSecond);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const Library& library() const { return *library_; }
    Clock& clock() { return clock_; }
    Tweens& tweens() { return tweens_; }
    InputRouter& input() { return input_; }
    Random& random() { return random_; }
    Element& root() { return *root_; }
    double ticksPerSecond() const { return ticksPerSecond_; }

    // --- making elements --------------------------------------------------------------
    // A class behind a symbol: every instance of `symbol` is made by `factory`.
    using Factory = std::function<ElementPtr(Stage&, const SymbolDef&, std::string name)>;
    void defineClass(const std::string& symbol, Factory factory);
    template <class T>
    void defineClass(const std::string& symbol) {
        defineClass(symbol, [](Stage& s, const SymbolDef& d, std::string n) -> ElementPtr {
            return std::make_shared<T>(s, d, std::move(n));
        });
    }
    // Makes an instance of a symbol (through its class, if one is defined). Throws
    // std::runtime_error for an unknown symbol.
    ElementPtr create(const std::string& symbol, std::string name);
    // Makes an instance of a symbol as the given class.
    template <class T, class... Args>
    std::shared_ptr<T> make(const std::string& symbol, std::string name, Args&&... args) {
        auto element = std::make_shared<T>(*this, requireSymbol(symbol), std::move(name), std::forward<Args>(args)...);
        finishCreation(*element);
        return element;
    }

    // --- time -------------------------------------------------------------------------
    void after(double ms, Callback callback) { clock_.after(ms, std::move(callback)); }
    TimerId every(double ms, Callback callback) { return clock_.every(ms, std::move(callback)); }
    void stopTimer(TimerId id) { clock_.stop(id); }
    // Advance virtual (or wall-clock) time; display ticks come due on the way.
    void advanceBy(double ms) { clock_.advanceBy(ms); }
    void advanceTo(Micros t) { clock_.advanceTo(t); }
    ListenerId onTick(Callback callback);
    void removeTickListener(ListenerId id);

    // --- input from the platform (stage coordinates) ---------------------------------
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    ListenerId onAnyPress(std::function<void(Point)> listener);
    ListenerId onAnyRelease(std::function<void(Point)> listener);
    void removePointerListener(ListenerId id);

    // --- application events -----------------------------------------------------------
    // Returns whether a listener prevented the default handling (for the back key: leaving).
    bool keyDown(Key key);
    void activate();
    void deactivate();
    ListenerId onKeyDown(std::function<void(KeyEvent&)> listener);
    ListenerId onActivate(Callback listener);
    ListenerId onDeactivate(Callback listener);
    void removeAppListener(ListenerId id);

    // --- drawing ----------------------------------------------------------------------
    // Grows whenever something on the display changed; a frontend draws when it moved.
    uint64_t revision() const { return revision_; }
    void markChanged() { ++revision_; }
    // Language of text fields (a string-table code such as "EN"), used by renderers.
    const std::string& language() const { return language_; }
    void setLanguage(std::string code);

    // --- used by elements -------------------------------------------------------------
    void startPlaying(Element& element);
    const SymbolDef& requireSymbol(const std::string& name) const;
    void finishCreation(Element& element);

private:
    void tick();
    void routeShowingPress(const std::function<void()>& route);
    template <class L>
    ListenerId add(std::map<ListenerId, L>& to, L listener) {
        ListenerId id = nextListener_++;
        to.emplace(id, std::move(listener));
        return id;
    }
    // Runs the 0 ms steps that an input or application event scheduled.
    void settle() { clock_.runDue(); }

    std::shared_ptr<const Library> library_;
    double ticksPerSecond_;
    Clock clock_;
    Tweens tweens_;
    InputRouter input_;
    Random random_;
    uint64_t revision_ = 1;
    std::string language_ = "EN";
    std::map<std::string, Factory> classes_;
    ElementPtr root_;
    TimerId tickTimer_ = 0;
    std::vector<std::weak_ptr<Element>> playing_;
    ListenerId nextListener_ = 1;
    std::map<ListenerId, Callback> tickListeners_;
    std::map<ListenerId, std::function<void(Point)>> pressListeners_, releaseListeners_;
    std::map<ListenerId, std::function<void(KeyEvent&)>> keyListeners_;
    std::map<ListenerId, Callback> activateListeners_, deactivateListeners_;
};

}  // namespace rt
