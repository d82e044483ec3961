#include "engine/room.h"

#include "runtime/stage.h"

namespace engine {

namespace {

void fillPanelDefaults(PanelDef& p) {
    std::string n = std::to_string(p.item);
    if (p.element.empty()) p.element = "panel" + n;
    if (p.closeButton.empty()) p.closeButton = "close" + n;
    if (p.consumedFlag.empty()) p.consumedFlag = "a" + n;
}

}  // namespace

Room::Room(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host, RoomTables tables)
    : shell::RoomBase(stage, symbol, std::move(name)), host_(&host), tables_(std::move(tables)) {
    for (auto& p : tables_.panels) fillPanelDefaults(p);
}

Room::~Room() = default;

void Room::init() {
    for (auto& p : tables_.panels) fillPanelDefaults(p);  // panels a constructor added
    inventory_ = std::make_unique<Inventory>(*this, tables_.itemIcons, tables_.bar);
    for (const PanelDef& p : tables_.panels) {
        rt::Element* panel = element(p.element);
        if (!panel) continue;
        rt::Point parked = p.parked.value_or(tables_.panelParked);
        panel->setPosition(parked.x, parked.y);
        panel->setVisible(false);
        for (const auto& path : p.useTargets)
            if (rt::Element* t = inside(*panel, path)) armUseTarget(*t);
        for (const auto& path : p.lastingUseTargets)
            if (rt::Element* t = inside(*panel, path)) armUseTarget(*t, true);
        installSteps(*panel, p.steps, p.steppedRuns, p.continuousRuns);
        if (p.prepare) p.prepare(*this, *panel);
    }
    shown_.clear();
    showView(tables_.mainView);
}

Room* Room::of(rt::Element& element) {
    for (rt::Element* e = &element; e; e = e->parent())
        if (auto* room = dynamic_cast<Room*>(e)) return room;
    return nullptr;
}

std::shared_ptr<Room> Room::self() { return std::static_pointer_cast<Room>(shared_from_this()); }

rt::Element* Room::inside(const rt::Element& parent, std::string_view path) {
    if (path.find('.') != std::string_view::npos) return parent.find(path);
    if (rt::Element* c = parent.child(path)) return c;
    return parent.findDeep(path);
}

rt::Element* Room::element(std::string_view path) const { return inside(*this, path); }

void Room::apply(rt::Element& e, const Look& look) {
    if (look.visible) e.setVisible(*look.visible);
    if (look.alpha) e.setAlpha(*look.alpha);
    if (look.state) e.gotoAndStop(*look.state);
}

void Room::showBlocker(bool visible) {
    if (rt::Element* b = stopMc()) b->setVisible(visible);
}

void Room::showPanelBlocker(bool visible) {
    if (rt::Element* b = panelStopMc()) b->setVisible(visible);
}

// --- completion -----------------------------------------------------------------------

void Room::finishRoom(ExitStyle style) {
    if (rt::Element* back = backBtn()) back->setVisible(false);
    if (rt::Element* options = host_->options()) options->setVisible(false);
    showBlocker(style.blockInput);
    showPanelBlocker(style.blockInput);
    stage().after(kHandOffMs, [room = self()] {
        shell::RoomHost& host = room->host();
        if (room->number() <= 4) host.incFunc();
        host.scoreFunc(room->number());
        room->tweeningFunc();
    });
}

void Room::tweeningFunc() {
    stage().stopTimer(host_->tId(number()));
    stage().after(kScreenDelayMs, [room = self()] {
        room->host().showScreen(room->number() == 5 ? "scorepage" : "escapepage");
    });
}

}  // namespace engine
