/*
 * Keeps a display element in step with its authored symbol. Changes of state here go through
 * enterState, which first drops, creates or re-keys the authored children and then runs the
 * state's script; the goto calls and advanceFrame both end there. children_ and childDefIndex_ are
 * parallel lists and must be changed together. Property setters report real changes through
 * markChanged, which passes them on only for elements attached to the root. Bounds and transforms
 * are computed afresh from the tree at each call.
 */
#include "runtime/element.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/names.h"
#include "runtime/stage.h"

namespace rt {

Element::Element(Stage& stage, const SymbolDef& symbol, std::string name)
    : stage_(&stage), symbol_(&symbol), name_(std::move(name)), text_(symbol.initialText) {}

Element::~Element() {
    // Others may still hold a child by shared_ptr; its raw parent pointer would dangle once this
    // element is gone.
    for (auto& c : children_) c->parent_ = nullptr;
}

bool Element::onStage() const {
    const Element* e = this;
    while (e->parent_) e = e->parent_;
    return e == &stage_->root();
}

std::string Element::path() const {
    std::vector<const Element*> chain;
    // The topmost element has no parent and is left out, so the root's name never appears and a
    // detached element without a parent gives an empty path.
    for (const Element* e = this; e && e->parent_; e = e->parent_) chain.push_back(e);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '.';
        out += (*it)->name_;
    }
    return out;
}

std::string Element::currentLabel() const {
    // With labels on states 1 and 4 only, state 3 reports the label of 1 and state 6 that of 4;
    // with none at or before, the result is empty.
    for (int s = state_; s >= 1; --s) {
        const std::string& label = symbol_->states[static_cast<std::size_t>(s - 1)].label;
        if (!label.empty()) return label;
    }
    return {};
}

void Element::markChanged() {
    if (onStage()) stage_->markChanged();
}

// --- states ---------------------------------------------------------------------------

void Element::gotoAndStop(int n) {
    // Play stops even when n is out of range or already shown; in both cases no script runs.
    playing_ = false;
    if (n < 1 || n > stateCount() || n == state_) return;
    enterState(n, true);
}

void Element::gotoAndStop(const std::string& label) {
    int n = stateOf(label);
    if (n == 0) throw std::runtime_error("element '" + name_ + "' (" + symbol_->name + ") has no state labelled '" + label + "'");
    gotoAndStop(n);
}

void Element::gotoAndPlay(int n) {
    if (n < 1 || n > stateCount()) return;
    if (n != state_) {
        playing_ = false;
        enterState(n, true);
        // A frame script of n may have stopped or redirected us; only play on if not.
        if (state_ != n) return;
    }
    playing_ = true;
    stage_->startPlaying(*this);
}

void Element::gotoAndPlay(const std::string& label) {
    int n = stateOf(label);
    if (n == 0) throw std::runtime_error("element '" + name_ + "' (" + symbol_->name + ") has no state labelled '" + label + "'");
    gotoAndPlay(n);
}

void Element::play() {
    playing_ = true;
    stage_->startPlaying(*this);
}

void Element::stop() { playing_ = false; }

void Element::advanceFrame() {
    if (!playing_) return;
    int next = state_ + 1;
    if (next > stateCount()) {
        // Past the last state a looping symbol wraps to 1, while a single-state one stops, as it
        // has nothing to advance to.
        if (!symbol_->loop || stateCount() == 1) {
            playing_ = false;
            return;
        }
        next = 1;
    }
    enterState(next, true);
    // Tested after the script has run, so a script that sent a non-looping element back from its
    // last state with gotoAndPlay keeps it playing.
    if (state_ == stateCount() && !symbol_->loop) playing_ = false;
}

void Element::onState(int n, Handler script) {
    if (script) scripts_[n] = std::move(script);
    else scripts_.erase(n);
}

void Element::onState(const std::string& label, Handler script) {
    int n = stateOf(label);
    if (n == 0) throw std::runtime_error("element '" + name_ + "' (" + symbol_->name + ") has no state labelled '" + label + "'");
    onState(n, std::move(script));
}

void Element::enterState(int n, bool runScript) {
    int previous = state_;
    // state_ must be set before syncChildren, which reads it, and the children must be in place
    // before the script, which may look them up.
    state_ = n;
    syncChildren(previous);
    markChanged();
    if (!runScript) return;
    auto it = scripts_.find(n);
    if (it == scripts_.end()) return;
    Handler script = it->second;  // the script may replace itself
    // The script may take this element out of the tree and so drop the last other reference to it.
    auto keepAlive = shared_from_this();
    script(*this);
}

void Element::syncChildren(int previous) {
    const auto& defs = symbol_->children;
    auto inRange = [&](const ChildDef& d, int s) { return s >= d.from && s <= symbol_->lastStateOf(d); };

    // Let go of authored children whose range does not hold the new state.
    for (std::size_t i = 0; i < children_.size();) {
        int def = childDefIndex_[i];
        if (def >= 0 && !inRange(defs[static_cast<std::size_t>(def)], state_)) {
            children_[i]->parent_ = nullptr;
            children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
            childDefIndex_.erase(childDefIndex_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Create those that enter their range, in authored order, below code-made children.
    std::vector<ElementPtr> created;
    for (std::size_t d = 0; d < defs.size(); ++d) {
        const ChildDef& def = defs[d];
        bool now = inRange(def, state_);
        bool before = previous >= 1 && inRange(def, previous);
        bool exists = std::find(childDefIndex_.begin(), childDefIndex_.end(), static_cast<int>(d)) != childDefIndex_.end();
        if (!now) continue;
        // A child that stays keeps whatever code has set on it, except the properties its keys
        // drive. One that code removed is not in childDefIndex_ and is created again here while
        // its range lasts.
        if (before && exists) {
            if (!def.keys.empty()) {
                auto it = std::find(childDefIndex_.begin(), childDefIndex_.end(), static_cast<int>(d));
                applyKeys(*children_[static_cast<std::size_t>(it - childDefIndex_.begin())], def, state_);
            }
            continue;
        }
        if (exists) continue;
        ElementPtr child = stage_->create(def.symbol, def.name);
        // Written directly, not through the setters: the child has no parent yet, and enterState
        // marks the change once for all.
        child->x_ = def.x;
        child->y_ = def.y;
        child->scaleX_ = def.scaleX;
        child->scaleY_ = def.scaleY;
        child->alpha_ = def.alpha;
        child->visible_ = def.visible;
        applyKeys(*child, def, state_);
        // insertion point: after the last authored child with a smaller index
        std::size_t at = 0;
        // With placements 0 and 2 and a code-made child present, the indices are 0, 2, -1;
        // placement 1 gets at = 1, giving 0, 1, 2, -1.
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (childDefIndex_[i] >= 0 && childDefIndex_[i] < static_cast<int>(d)) at = i + 1;
        children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), child);
        childDefIndex_.insert(childDefIndex_.begin() + static_cast<std::ptrdiff_t>(at), static_cast<int>(d));
        child->parent_ = this;
        if (def.startState != 1) created.push_back(child);
    }
    // Children authored to start elsewhere than state 1 go there now (scripts included).
    for (auto& child : created) {
        // created holds its own references, and the range is tested against the current state_,
        // because a script run here may remove children or change this element's state.
        for (std::size_t d = 0; d < defs.size(); ++d)
            if (defs[d].name == child->name_ && inRange(defs[d], state_)) child->gotoAndStop(defs[d].startState);
    }
}

void Element::applyKeys(Element& child, const ChildDef& def, int state) {
    if (def.keys.empty()) return;
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (const auto& k : def.keys) {
        if (k.state <= state) before = &k;
        if (k.state >= state && !after) after = &k;
    }
    // Each property is worked out alone, from just the keys that set it, so keys may set different
    // properties. Keys must be in ascending state order: a ends as the last at or before the
    // state, b as the first at or after it.
    auto pick = [&](auto member, double current) {
        const Keyframe* a = nullptr;
        const Keyframe* b = nullptr;
        for (const auto& k : def.keys) {
            if (!(k.*member)) continue;
            if (k.state <= state) a = &k;
            if (k.state >= state && !b) b = &k;
        }
        // No key leaves the current value; before the first key its value holds, after the last
        // key that one's.
        if (!a && !b) return current;
        if (!a) return *(b->*member);
        if (!b || a == b || b->state == a->state) return *(a->*member);
        // Linear between the two: x = 0 at state 1 and 100 at state 5 gives t = 0.25 and x = 25 at
        // state 2.
        double t = static_cast<double>(state - a->state) / static_cast<double>(b->state - a->state);
        return *(a->*member) + (*(b->*member) - *(a->*member)) * t;
    };
    child.x_ = pick(&Keyframe::x, child.x_);
    child.y_ = pick(&Keyframe::y, child.y_);
    child.scaleX_ = pick(&Keyframe::scaleX, child.scaleX_);
    child.scaleY_ = pick(&Keyframe::scaleY, child.scaleY_);
    child.alpha_ = pick(&Keyframe::alpha, child.alpha_);
    // visibility steps: the last key at or before the state that sets it
    const Keyframe* vis = nullptr;
    for (const auto& k : def.keys)
        if (k.visible && k.state <= state) vis = &k;
    if (vis) child.visible_ = *vis->visible;
    (void)before;
    (void)after;
}

// --- properties -----------------------------------------------------------------------

#define RT_SETTER(fn, member)          \
    void Element::fn(double v) {       \
        if (member == v) return;       \
        member = v;                    \
        markChanged();                 \
    }
// Setting an equal value returns before markChanged, so repeating a value does not count as a
// change.
RT_SETTER(setX, x_)
RT_SETTER(setY, y_)
RT_SETTER(setScaleX, scaleX_)
RT_SETTER(setScaleY, scaleY_)
RT_SETTER(setAlpha, alpha_)
#undef RT_SETTER

void Element::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    markChanged();
}

void Element::setGlow(std::optional<Glow> glow) {
    if (glow_ == glow) return;
    glow_ = glow;
    markChanged();
}

void Element::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    markChanged();
}

void Element::setTextColour(std::optional<uint32_t> colour) {
    if (textColour_ == colour) return;
    textColour_ = colour;
    markChanged();
}

void Element::setTextSize(std::optional<double> size) {
    if (textSize_ == size) return;
    textSize_ = size;
    markChanged();
}

// --- children -------------------------------------------------------------------------

Element* Element::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

ElementPtr Element::childPtr(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

Element* Element::find(std::string_view dottedPath) const {
    const Element* at = this;
    for (const auto& part : splitPath(dottedPath)) {
        at = at->child(part);
        if (!at) return nullptr;
    }
    // A path without parts would end at this element itself; that counts as not found.
    return at == this ? nullptr : const_cast<Element*>(at);
}

Element* Element::findDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Element* inner = c->findDeep(name)) return inner;
    }
    return nullptr;
}

void Element::findAll(std::string_view name, std::vector<Element*>& out) const {
    for (const auto& c : children_) {
        if (c->name_ == name) out.push_back(c.get());
        c->findAll(name, out);
    }
}

void Element::addChild(ElementPtr child) {
    if (!child || child.get() == this) return;
    // Our own child pointer keeps it alive while the old parent lets go. Re-adding a child of this
    // element moves it to the top, and an authored one becomes code-made (-1).
    if (child->parent_) child->parent_->removeChild(*child);
    child->parent_ = this;
    children_.push_back(std::move(child));
    childDefIndex_.push_back(-1);
    markChanged();
}

void Element::removeChild(Element& child) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() != &child) continue;
        markChanged();
        // Must come before the erase, which may destroy the child.
        child.parent_ = nullptr;
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
        childDefIndex_.erase(childDefIndex_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void Element::removeChildren() {
    if (children_.empty()) return;
    markChanged();
    for (auto& c : children_) c->parent_ = nullptr;
    children_.clear();
    childDefIndex_.clear();
}

// --- input ----------------------------------------------------------------------------

void Element::onPress(Handler h) { press_ = std::move(h); }
void Element::onClick(Handler h) { click_ = std::move(h); }
void Element::onRelease(Handler h) { release_ = std::move(h); }
void Element::onOver(Handler h) { over_ = std::move(h); }
void Element::onOut(Handler h) { out_ = std::move(h); }
// Leaves enabled_ and the state scripts as they are.
void Element::clearHandlers() { press_ = click_ = release_ = over_ = out_ = nullptr; }
void Element::setEnabled(bool enabled) { enabled_ = enabled; }

bool Element::armed() const { return enabled_ && (press_ || click_ || release_ || over_ || out_); }
bool Element::answersPress() const { return enabled_ && !blocker() && (press_ || click_ || release_); }

// --- geometry -------------------------------------------------------------------------

Transform Element::stageTransform() const {
    Transform t = localTransform();
    // Each ancestor is applied after what lies below it: x = 10 under a parent at x = 100 with
    // scale 2 lands at 120.
    for (const Element* p = parent_; p; p = p->parent_) t = p->localTransform().then(t);
    return t;
}

Rect Element::ownArtBounds() const {
    Rect r;
    const StateDef& s = symbol_->states[static_cast<std::size_t>(state_ - 1)];
    if (!s.art.empty()) {
        if (const ArtDef* art = stage_->library().art(s.art)) r = Rect{s.artAt.x, s.artAt.y, art->width, art->height};
    }
    if (symbol_->text) r = r.united(Rect{0, 0, symbol_->text->w, symbol_->text->h});
    return r;
}

Rect Element::contentBounds() const {
    Rect r = ownArtBounds();
    for (const auto& c : children_) {
        // Only visibility counts: a child with alpha 0 still adds to the bounds, and this
        // element's own visibility is not looked at.
        if (!c->visible_) continue;
        r = r.united(c->localTransform().apply(c->contentBounds()));
    }
    return r;
}

Rect Element::hitArea() const { return symbol_->hit ? *symbol_->hit : contentBounds(); }

Element* resolvePath(Element& root, std::string_view path) {
    auto parts = splitPath(path);
    if (parts.empty()) return nullptr;
    Element* at = root.child(parts[0]);
    if (!at) at = root.findDeep(parts[0]);
    // No second try: if the first match for parts[0] lacks the next name, the result is null even
    // if another match has it.
    for (std::size_t i = 1; at && i < parts.size(); ++i) at = at->child(parts[i]);
    return at;
}

}  // namespace rt
