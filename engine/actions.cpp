// What the actions of a room file do (content/action.h lists the verbs).
#include "engine/behaviours.h"
#include "engine/puzzles/puzzle_element.h"
#include "engine/room.h"
#include "runtime/stage.h"

namespace engine {

// Runs the list in order and at once; only the actions inside an After wait. Conditions further
// down therefore see the flags and counters that earlier actions of the same list changed.
void Room::run(const Actions& actions, rt::Element* context) {
    if (actions.empty()) return;
    // An action may remove the context (a view change): keep it for the rest of the list.
    auto keep = context ? context->shared_from_this() : nullptr;
    for (const Action& a : actions) runAction(a, context);
}

// An element action looks its path up when it runs and does nothing if the element is not there,
// so a delayed action may outlive the view it was written for.
void Room::runAction(const Action& a, rt::Element* context) {
    using V = Action::Verb;
    switch (a.verb) {
        case V::Set:
            for (const auto& f : a.flags) flags_.set(f);
            return;
        case V::Clear:
            for (const auto& f : a.flags) flags_.clear(f);
            return;
        case V::ArmPickUp:
            if (rt::Element* e = elementFor(a.path, context)) armPickUp(*e);
            return;
        case V::ArmUseTarget:
            if (rt::Element* e = elementFor(a.path, context)) armUseTarget(*e);
            return;
        case V::Disarm:
            if (rt::Element* e = elementFor(a.path, context)) e->clearHandlers();
            return;
        case V::Goto:
            // A named counter wins over the fixed number, and its value is read now, not when the
            // file was loaded.
            if (rt::Element* e = elementFor(a.path, context)) e->gotoAndStop(a.counter.empty() ? a.number : var(a.counter));
            return;
        case V::Play:
            if (rt::Element* e = elementFor(a.path, context)) e->gotoAndPlay(a.number);
            return;
        case V::Show:
        case V::Hide:
            if (rt::Element* e = elementFor(a.path, context)) e->setVisible(a.verb == V::Show);
            return;
        case V::Alpha:
            if (rt::Element* e = elementFor(a.path, context)) {
                // Opacity alone would not bring back an element that an earlier Hide made
                // invisible.
                e->setVisible(true);
                e->setAlpha(a.value);
            }
            return;
        case V::View: showView(a.path); return;
        case V::After: {
            // The callback needs its own hold on the context, because the one in run() ends when
            // the list returns. The actions are copied into it as well, so nothing in the closure
            // refers to `a`.
            auto held = context ? context->shared_from_this() : nullptr;
            later(a.value, [held, then = a.then](Room& room) { room.run(then, held.get()); });
            return;
        }
        // Tested when this action is reached: after {"set": "gap6"} in the same list, a condition
        // on gap6 already holds.
        case V::If: run(a.condition.holds(*this) ? a.then : a.otherwise, context); return;
        case V::Consume: consumeItem(a.number); return;
        case V::ShowIcon: showIconIfHeld(a.number); return;
        case V::HideIcon:
            if (rt::Element* icon = inventory_->iconElement(a.number)) icon->setVisible(false);
            return;
        case V::Freefun: consumePuzzleItem(a.number); return;
        case V::Advert: host_->interAdFun(); return;
        case V::Sound: playEffect(a.path); return;
        case V::Add: vars_[a.path] += a.number; return;
        case V::SetVar: vars_[a.path] = a.counter.empty() ? a.number : var(a.counter); return;
        case V::RestoreView: restoreShownView(); return;
        case V::Deal:
            if (auto* puzzle = dynamic_cast<PuzzleElement*>(elementFor(a.path, context))) puzzle->deal();
            return;
        case V::StartExit: startExit(); return;
        case V::Finish: finishRoom(); return;
        case V::Call:
            // Looked up by the room's symbol and the name together, so two rooms can use the same
            // name for different behaviours.
            if (const Behaviour* b = findBehaviour(def_->symbol, a.path)) (*b)(*this, context);
            return;
    }
}

}  // namespace engine
