/*
 * Sets a room up from its shared definition, finds and changes its elements, and leads it out
 * again. The constructor registers the puzzle classes, init builds the inventory and panels and
 * then shows the main view, and finishRoom starts a chain of two delayed steps ending in the next
 * screen. Delays go through later(), which ties each step to the room still being on the stage.
 */
#include "engine/room.h"

#include "engine/puzzles/puzzle_kind.h"
#include "runtime/stage.h"

namespace engine {

// vars_ copies its starting values out of def_, so def_ must stay declared before it; setVar then
// changes this room's copy and leaves the shared definition alone.
Room::Room(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host,
           std::shared_ptr<const RoomDefinition> definition)
    : shell::RoomBase(stage, symbol, std::move(name)), host_(&host), def_(std::move(definition)), vars_(def_->vars) {
    defineElementClasses();
}

Room::~Room() = default;

// The puzzles stand behind their symbols: each time their view or state is shown, the
// stage makes them anew through their kind.
void Room::defineElementClasses() {
    for (const PuzzleDef& p : def_->puzzles)
        if (const PuzzleKind* kind = findPuzzleKind(p.kind)) stage().defineClass(p.symbol, kind->factory(p));
}

void Room::init() {
    inventory_ = std::make_unique<Inventory>(*this, def_->items, def_->bar);
    for (const PanelDef& p : def_->panels) {
        rt::Element* panel = element(p.element);
        if (!panel) continue;
        rt::Point parked = p.parked.value_or(def_->panelParked);
        panel->setPosition(parked.x, parked.y);
        panel->setVisible(false);
        for (const auto& path : p.useTargets)
            if (rt::Element* t = inside(*panel, path)) armUseTarget(*t);
        for (const auto& path : p.lastingUseTargets)
            if (rt::Element* t = inside(*panel, path)) armUseTarget(*t, true);
        installSteps(*panel, p.steps, p.runs);
        run(p.onStart, panel);
    }
    installSteps(*this, def_->persistentSteps, {});
    // showView ignores a request for the view already shown, so an empty shown_ makes sure the
    // main view's set-up runs.
    shown_.clear();
    showView(def_->mainView);
}

// The walk starts at the element itself, so a room passed in answers with itself.
Room* Room::of(rt::Element& element) {
    for (rt::Element* e = &element; e; e = e->parent())
        if (auto* room = dynamic_cast<Room*>(e)) return room;
    return nullptr;
}

// Works only while a shared_ptr owns the room, so neither the constructor nor anything it calls
// may use it, or later().
std::shared_ptr<Room> Room::self() { return std::static_pointer_cast<Room>(shared_from_this()); }

int Room::var(const std::string& name) const {
    auto it = vars_.find(name);
    return it == vars_.end() ? 0 : it->second;
}

rt::Element* Room::inside(const rt::Element& parent, std::string_view path) {
    if (path.find('.') != std::string_view::npos) return parent.find(path);
    // A direct child wins over a deeper element of the same name.
    if (rt::Element* c = parent.child(path)) return c;
    return parent.findDeep(path);
}

rt::Element* Room::element(std::string_view path) const { return inside(*this, path); }

rt::Element* Room::elementFor(std::string_view path, rt::Element* context) const {
    if (path == "@") return context;
    // "@.tab2" looks for tab2 inside the context; without a context the answer is nullptr, with no
    // fallback to the room.
    if (path.rfind("@.", 0) == 0) return context ? inside(*context, path.substr(2)) : nullptr;
    return element(path);
}

void Room::apply(rt::Element& e, const Look& look) {
    rt::Element* target = look.part.empty() ? &e : inside(e, look.part);
    if (!target) return;
    if (look.visible) target->setVisible(*look.visible);
    if (look.alpha) target->setAlpha(*look.alpha);
    if (look.state) target->gotoAndStop(*look.state);
}

void Room::onButton(rt::Element& e, rt::Handler handler) const {
    if (def_->backOnClick) e.onClick(std::move(handler));
    else
        e.onPress(std::move(handler));
}

void Room::showBlocker(bool visible) {
    if (rt::Element* b = stopMc()) b->setVisible(visible);
}

void Room::showPanelBlocker(bool visible) {
    if (rt::Element* b = panelStopMc()) b->setVisible(visible);
}

void Room::later(double ms, std::function<void(Room&)> step) {
    // The captured shared_ptr keeps the room alive until the timer fires, and the onStage test
    // then drops the step if the room has left the display.
    stage().after(ms, [room = self(), step = std::move(step)] {
        if (room->onStage()) step(*room);
    });
}

// --- completion -----------------------------------------------------------------------

void Room::startExit() {
    exitStarted_ = true;
    if (rt::Element* cover = host_->ophide()) cover->setVisible(true);
}

void Room::finishRoom() {
    if (finishing_) return;  // the exit hands over once, however often its state is reached
    finishing_ = true;
    startExit();
    if (rt::Element* back = backBtn()) back->setVisible(false);
    if (rt::Element* options = host_->options()) options->setVisible(false);
    showBlocker(def_->exit.blockInput);
    showPanelBlocker(def_->exit.blockInput);
    // Room 4 calls incFunc, then scoreFunc; room 5 calls scoreFunc alone. The screen change
    // follows 300 + 500 = 800 ms after finishRoom.
    later(kHandOffMs, [](Room& room) {
        shell::RoomHost& host = room.host();
        if (room.number() <= 4) host.incFunc();
        host.scoreFunc(room.number());
        room.handOffToShell();
    });
}

void Room::handOffToShell() {
    // The timer stops at once, so the wait for the screen is not counted.
    stage().stopTimer(host_->tId(number()));
    later(kScreenDelayMs, [](Room& room) { room.host().showScreen(room.number() == 5 ? "scorepage" : "escapepage"); });
}

}  // namespace engine
