/*
 * Drives the display tree from one clock: a repeating timer calls tick(), which advances playing
 * elements, then tweens, then tick listeners. Platform events go through listeners and the input
 * router, and each ends in settle(), so steps due at once run before the call returns. Elements
 * are built in two stages, construction and then finishCreation(). Listener ids come from one
 * counter across all the listener maps.
 */
#include "runtime/stage.h"

#include <cmath>
#include <stdexcept>

namespace rt {

namespace {
const SymbolDef& rootSymbol() {
    static const SymbolDef def = [] {
        SymbolDef d;
        d.name = "<stage>";
        d.states.emplace_back();
        return d;
    }();
    return def;
}
}  // namespace

// The root is made directly, not through create(), so finishCreation() is not run for it. At the
// default 30 ticks per second the timer period is about 33.3 ms.
Stage::Stage(std::shared_ptr<const Library> library, double ticksPerSecond)
    : library_(std::move(library)), ticksPerSecond_(ticksPerSecond), tweens_(clock_) {
    root_ = std::make_shared<Element>(*this, rootSymbol(), "root");
    tickTimer_ = clock_.every(1000.0 / ticksPerSecond_, [this] { tick(); });
}

Stage::~Stage() {
    // Pending callbacks may hold elements; drop them before the tree and the library.
    clock_.clear();
    tweens_.clear();
    playing_.clear();
    root_->removeChildren();
}

void Stage::defineClass(const std::string& symbol, Factory factory) { classes_[symbol] = std::move(factory); }

const SymbolDef& Stage::requireSymbol(const std::string& name) const {
    const SymbolDef* def = library_->symbol(name);
    if (!def) throw std::runtime_error("unknown symbol '" + name + "'");
    return *def;
}

ElementPtr Stage::create(const std::string& symbol, std::string name) {
    const SymbolDef& def = requireSymbol(symbol);
    ElementPtr element;
    auto it = classes_.find(symbol);
    // The factory's result is dereferenced below, so a factory must not return null.
    if (it != classes_.end()) element = it->second(*this, def, std::move(name));
    else element = std::make_shared<Element>(*this, def, std::move(name));
    finishCreation(*element);
    return element;
}

// Runs after construction because weak_from_this(), which startPlaying() uses, yields an empty
// pointer inside a constructor. init() comes last, when the state is set and the children have
// been synced.
void Stage::finishCreation(Element& element) {
    element.state_ = 1;
    element.syncChildren(0);
    element.init();
}

void Stage::setLanguage(std::string code) {
    if (language_ == code) return;
    language_ = std::move(code);
    markChanged();
}

// --- time -----------------------------------------------------------------------------

ListenerId Stage::onTick(Callback callback) { return add(tickListeners_, std::move(callback)); }
void Stage::removeTickListener(ListenerId id) { tickListeners_.erase(id); }

void Stage::startPlaying(Element& element) {
    // A second entry for the same element would make tick() advance it twice in one tick.
    for (auto& w : playing_)
        if (w.lock().get() == &element) return;
    playing_.push_back(element.weak_from_this());
}

void Stage::tick() {
    // Timelines: each playing element advances one state; its scripts may start others,
    // which advance from the next tick on.
    std::vector<ElementPtr> now;
    now.reserve(playing_.size());
    for (auto& w : playing_)
        if (auto e = w.lock(); e && e->playing()) now.push_back(std::move(e));
    playing_.clear();
    // The batch goes back into the list before any script runs, so startPlaying() on one of its
    // elements finds the entry and adds no duplicate. Meanwhile the strong references in the batch
    // keep elements alive that a script removes.
    for (auto& e : now) playing_.push_back(e);
    // Asked again here because a script run earlier in this loop may have stopped the element.
    for (auto& e : now)
        if (e->playing()) e->advanceFrame();
    std::erase_if(playing_, [](const std::weak_ptr<Element>& w) {
        auto e = w.lock();
        return !e || !e->playing();
    });
    tweens_.update();
    if (!tickListeners_.empty()) {
        auto listeners = tickListeners_;  // a listener may remove itself
        // A listener removed by an earlier one in this tick is skipped; one added during the tick
        // first runs on the next.
        for (auto& [id, listener] : listeners)
            if (tickListeners_.count(id)) listener();
    }
}

// --- input ----------------------------------------------------------------------------

void Stage::pointerDown(double x, double y) {
    // Iterates over a copy, so listeners may add or remove listeners. One removed during the round
    // is still called in it. Press listeners run before the elements see the press, release
    // listeners after the elements see the release.
    for (auto& [id, l] : std::map(pressListeners_)) l(Point{x, y});
    routeShowingPress([&] { input_.down(*root_, Point{x, y}); });
    settle();
}

void Stage::pointerUp(double x, double y) {
    routeShowingPress([&] { input_.up(*root_, Point{x, y}); });
    for (auto& [id, l] : std::map(releaseListeners_)) l(Point{x, y});
    settle();
}

void Stage::pointerMove(double x, double y) {
    routeShowingPress([&] { input_.move(*root_, Point{x, y}); });
    settle();
}

void Stage::routeShowingPress(const std::function<void()>& route) {
    // The held element is drawn pressed: taking hold of one or letting go is a change.
    Element* before = input_.held();
    route();
    if (input_.held() != before) markChanged();
}

ListenerId Stage::onAnyPress(std::function<void(Point)> l) { return add(pressListeners_, std::move(l)); }
ListenerId Stage::onAnyRelease(std::function<void(Point)> l) { return add(releaseListeners_, std::move(l)); }
// An id is in at most one of the maps, so erasing it from both is harmless.
void Stage::removePointerListener(ListenerId id) {
    pressListeners_.erase(id);
    releaseListeners_.erase(id);
}

// --- application events -----------------------------------------------------------------

bool Stage::keyDown(Key key) {
    KeyEvent event{key};
    // All listeners get the same event; one that prevents the default does not keep the later ones
    // from running.
    for (auto& [id, l] : std::map(keyListeners_)) l(event);
    settle();
    return event.defaultPrevented;
}

void Stage::activate() {
    for (auto& [id, l] : std::map(activateListeners_)) l();
    settle();
}

void Stage::deactivate() {
    for (auto& [id, l] : std::map(deactivateListeners_)) l();
    settle();
}

ListenerId Stage::onKeyDown(std::function<void(KeyEvent&)> l) { return add(keyListeners_, std::move(l)); }
ListenerId Stage::onActivate(Callback l) { return add(activateListeners_, std::move(l)); }
ListenerId Stage::onDeactivate(Callback l) { return add(deactivateListeners_, std::move(l)); }
void Stage::removeAppListener(ListenerId id) {
    keyListeners_.erase(id);
    activateListeners_.erase(id);
    deactivateListeners_.erase(id);
}

}  // namespace rt
