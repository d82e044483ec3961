#pragma once
// An element of the display tree: an instance of an authored symbol.
//
// Ownership: parents own their children (shared_ptr); a child knows its parent by a raw
// pointer that the parent clears when it lets the child go. Pending callbacks hold
// shared_ptrs, so an element that has left the display stays valid (and harmless) until
// the last callback that refers to it has run. Handlers receive the element they are
// attached to as an argument, so they never need to capture it (which would be a cycle).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/glow.h"
#include "runtime/symbol.h"

namespace rt {

class Stage;
class Element;
using ElementPtr = std::shared_ptr<Element>;
using Handler = std::function<void(Element&)>;

class Element : public std::enable_shared_from_this<Element> {
public:
    // Elements are made by Stage::create / Stage::make, which call init() afterwards.
    Element(Stage& stage, const SymbolDef& symbol, std::string name);
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Called once after construction, when the authored children of the first state exist.
    virtual void init() {}

    // --- identity ---------------------------------------------------------------------
    const std::string& name() const { return name_; }
    const SymbolDef& symbol() const { return *symbol_; }
    Element* parent() const { return parent_; }
    Stage& stage() const { return *stage_; }
    bool onStage() const;  // attached, through its ancestors, to the stage's root
    std::string path() const;  // dotted path from the root's child down to this element

    // --- states -----------------------------------------------------------------------
    int state() const { return state_; }
    int stateCount() const { return symbol_->stateCount(); }
    const std::string& stateLabel() const { return symbol_->states[static_cast<std::size_t>(state_ - 1)].label; }
    // Label of the labelled state at or before the shown one (how a view is named).
    std::string currentLabel() const;
    int stateOf(const std::string& label) const { return symbol_->stateOf(label); }
    bool hasLabel(const std::string& label) const { return stateOf(label) != 0; }

    // Shows state n and holds there. Asking for the shown state changes nothing (but stops play).
    void gotoAndStop(int n);
    void gotoAndStop(const std::string& label);
    // Shows state n now, then advances one state per display tick.
    void gotoAndPlay(int n);
    void gotoAndPlay(const std::string& label);
    void play();  // advance from the shown state
    void stop();
    bool playing() const { return playing_; }
    // Makes play() hold when it reaches state n (in addition to the last state).
    // A frame script may also call stop().

    // Runs `script` every time the element arrives at state n: by goto, by play, or by a
    // view set-up restoring it. One script per state; a new one replaces the old.
    void onState(int n, Handler script);
    void onState(const std::string& label, Handler script);
    void clearScripts() { scripts_.clear(); }

    // --- properties -------------------------------------------------------------------
    bool visible() const { return visible_; }
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double alpha() const { return alpha_; }
    const std::optional<Glow>& glow() const { return glow_; }
    const std::string& text() const { return text_; }
    bool isText() const { return symbol_->text.has_value(); }

    void setVisible(bool v);
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y) { setX(x); setY(y); }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    void setAlpha(double v);
    void setGlow(std::optional<Glow> glow);
    void setText(std::string text);
    // Text colour override (text fields only); nothing = the authored colour.
    void setTextColour(std::optional<uint32_t> colour);
    void setTextSize(std::optional<double> size);
    std::optional<uint32_t> textColour() const { return textColour_; }
    std::optional<double> textSize() const { return textSize_; }

    // --- children ---------------------------------------------------------------------
    const std::vector<ElementPtr>& children() const { return children_; }
    Element* child(std::string_view name) const;            // direct child
    ElementPtr childPtr(std::string_view name) const;
    Element* find(std::string_view dottedPath) const;       // "panel4.obj4", from the children
    Element* findDeep(std::string_view name) const;         // first match in depth-first paint order
    void findAll(std::string_view name, std::vector<Element*>& out) const;
    // Adds a code-made child on top of the authored ones; it survives state changes.
    void addChild(ElementPtr child);
    void removeChild(Element& child);
    void removeChildren();  // code-made and authored alike

    // --- input ------------------------------------------------------------------------
    void onPress(Handler h);
    void onClick(Handler h);    // press and release on this element
    void onRelease(Handler h);  // release on this element, whatever was pressed
    void onOver(Handler h);
    void onOut(Handler h);
    void clearHandlers();
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    bool blocker() const { return symbol_->blocker; }
    // Takes input: has a pointer handler and is enabled.
    bool armed() const;
    // Answers a press: enabled, not a blocker, with a press, click or release handler
    // (what shows the press feedback; hover handlers alone do not count).
    bool answersPress() const;
    bool takesInput() const { return armed() || blocker(); }

    // Handlers, for the input router.
    const Handler& pressHandler() const { return press_; }
    const Handler& clickHandler() const { return click_; }
    const Handler& releaseHandler() const { return release_; }
    const Handler& overHandler() const { return over_; }
    const Handler& outHandler() const { return out_; }

    // --- geometry ---------------------------------------------------------------------
    Transform localTransform() const { return {scaleX_, scaleY_, x_, y_}; }
    Transform stageTransform() const;
    // Bounds of what this element draws, with its descendants, in its own units.
    Rect contentBounds() const;
    // The area that takes input, in its own units: the hit rectangle if authored,
    // otherwise the content bounds.
    Rect hitArea() const;
    Rect stageBounds() const { return stageTransform().apply(contentBounds()); }
    Rect stageHitArea() const { return stageTransform().apply(hitArea()); }
    // Bounding-box overlap in stage coordinates (of the hit areas).
    bool hitTestObject(const Element& other) const { return stageHitArea().overlaps(other.stageHitArea()); }

    // --- used by the stage ------------------------------------------------------------
    void advanceFrame();  // one display tick of play
    // Local bounds of the shown state's own art (not children).
    Rect ownArtBounds() const;

protected:
    void markChanged();

private:
    friend class Stage;
    void enterState(int n, bool runScript);
    void syncChildren(int previous);
    void applyKeys(Element& child, const ChildDef& def, int state);
    void attach(Element& parent) { parent_ = &parent; }

    Stage* stage_;
    const SymbolDef* symbol_;
    std::string name_;
    Element* parent_ = nullptr;
    int state_ = 1;
    bool playing_ = false;
    bool visible_ = true;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
    std::optional<Glow> glow_;
    std::string text_;
    std::optional<uint32_t> textColour_;
    std::optional<double> textSize_;
    bool enabled_ = true;
    Handler press_, click_, release_, over_, out_;
    std::map<int, Handler> scripts_;
    std::vector<ElementPtr> children_;
    // For each child, the authored placement it came from (-1 = added by code).
    std::vector<int> childDefIndex_;
};

// The element a driver-style path names: its first name is looked for among the root's
// children, then anywhere below in paint order; the rest are children, one level each.
Element* resolvePath(Element& root, std::string_view path);

}  // namespace rt
