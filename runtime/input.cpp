/*
 * Turns pointer positions into hover changes, presses, releases and clicks on the element tree.
 * Each event first refreshes the hover chain; a press or release then hit-tests again, because
 * over and out handlers may have changed the tree. Between events the router keeps weak references
 * only, so it never keeps a removed element alive.
 */
#include "runtime/input.h"

#include <algorithm>

#include "runtime/element.h"

namespace rt {

namespace {
// Children are tried last to first, so the one painted on top wins, and an element answers for
// itself only when no child did. An invisible element hides its whole subtree from the search.
Element* hitIn(Element& e, Point stagePoint, const Transform& parentToStage) {
    if (!e.visible()) return nullptr;
    Transform toStage = parentToStage.then(e.localTransform());
    const auto& children = e.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Element* hit = hitIn(**it, stagePoint, toStage)) return hit;
    if (e.takesInput() && toStage.apply(e.hitArea()).contains(stagePoint)) return &e;
    return nullptr;
}
}  // namespace

Element* InputRouter::hitTest(Element& root, Point p) { return hitIn(root, p, Transform{}); }

void InputRouter::down(Element& root, Point p) {
    updateHover(root, p);
    Element* target = hitTest(root, p);
    pressed_.reset();
    lastPressed_.reset();
    held_.reset();
    lastPressedPath_.clear();
    if (!target) return;
    auto keep = target->shared_from_this();
    pressed_ = keep;
    lastPressed_ = keep;
    held_ = keep;
    lastPressedPath_ = target->path();
    if (target->enabled() && target->pressHandler()) {
        // Held in a local, so a handler that replaces itself on the element does not destroy the
        // function being run.
        Handler h = target->pressHandler();
        h(*target);
    }
}

void InputRouter::up(Element& root, Point p) {
    updateHover(root, p);
    auto pressed = pressed_.lock();
    pressed_.reset();
    held_.reset();
    Element* target = hitTest(root, p);
    if (!target) return;
    auto keep = target->shared_from_this();
    if (target->enabled() && target->releaseHandler()) {
        Handler h = target->releaseHandler();
        h(*target);
    }
    // Tested afresh because the release handler may have disabled the element or taken it off the
    // stage.
    if (pressed.get() == target && target->onStage() && target->enabled() && target->clickHandler()) {
        Handler h = target->clickHandler();
        h(*target);
    }
}

void InputRouter::move(Element& root, Point p) { updateHover(root, p); }

Element* InputRouter::held() const {
    auto e = held_.lock();
    return e && e->answersPress() ? e.get() : nullptr;
}

void InputRouter::updateHover(Element& root, Point p) {
    pointer_ = p;
    std::vector<std::shared_ptr<Element>> chain;
    for (Element* e = hitTest(root, p); e; e = e->parent()) chain.push_back(e->shared_from_this());
    std::vector<std::shared_ptr<Element>> old;
    for (auto& w : hovered_)
        if (auto e = w.lock()) old.push_back(std::move(e));
    // The new chain is stored before any handler runs. Out handlers then go from the receiver
    // outwards, over handlers from the outermost ancestor inwards.
    hovered_.clear();
    for (auto& e : chain) hovered_.push_back(e);
    // A held press follows the pointer: on while it is over the pressed element.
    auto pressed = pressed_.lock();
    held_.reset();
    if (pressed && !chain.empty() && chain.front() == pressed) held_ = pressed;
    auto contains = [](const std::vector<std::shared_ptr<Element>>& v, const Element* e) {
        return std::any_of(v.begin(), v.end(), [e](const auto& x) { return x.get() == e; });
    };
    for (auto& e : old)
        if (!contains(chain, e.get()) && e->enabled() && e->outHandler()) {
            Handler h = e->outHandler();
            h(*e);
        }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!contains(old, it->get()) && (*it)->enabled() && (*it)->overHandler()) {
            Handler h = (*it)->overHandler();
            h(**it);
        }
}

}  // namespace rt
