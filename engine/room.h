#pragma once
// engine::Room: what every room of rooms 2 to 5 shares. The room is an element whose labelled
// states are its views ("bg1", "zoom1", ...); its persistent children (storagedevice and its
// arrows, stop_mc, panel_stop_mc, the close-up panels, in rooms 3 to 5 back_btn) keep their
// state across views. A room class derives from Room, fills RoomTables (room_content.h) and
// is made with rt::Stage::make<T>(symbol, name, host):
//
//   class Level2 : public engine::Room {
//   public:
//       Level2(rt::Stage& s, const rt::SymbolDef& d, std::string n, shell::RoomHost& h)
//           : Room(s, d, std::move(n), h, level2Tables()) {}
//   };
//   engine::registerRoomClass<Level2>("level2");   // room_registry.h
//
// Elements and mini-puzzles reach their room with Room::of(element). Handlers and element
// steps must not capture the room's shared_ptr (a cycle); delayed callbacks may (self()).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flags.h"
#include "engine/inventory.h"
#include "engine/room_content.h"
#include "shell/room_host.h"

namespace engine {

// How the exit element hands the room over (completion): which blockers it leaves.
struct ExitStyle {
    bool blockInput = true;  // rooms 2, 4, 5: show stop_mc and panel_stop_mc; room 3: hide them
};

class Room : public shell::RoomBase {
public:
    static constexpr double kStartDelayMs = 10;
    static constexpr double kStepMs = 300;
    static constexpr double kHandOffMs = 300;
    static constexpr double kScreenDelayMs = 500;
    static constexpr double kPanelTweenMs = 500;

    Room(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host, RoomTables tables);
    ~Room() override;
    // Finds the bar, installs the panels and shows the main view (rooms do their own
    // preparations in their constructor).
    void init() final;

    // The room that an element belongs to (walking up its parents), or nullptr.
    static Room* of(rt::Element& element);
    std::shared_ptr<Room> self();

    shell::RoomHost& host() const { return *host_; }
    const RoomTables& tables() const { return tables_; }
    int number() const { return tables_.number; }

    // --- views and navigation (views.cpp) ----------------------------------------------
    // Shows view `label` and runs its set-up; asking for the view shown changes nothing.
    void showView(const std::string& label);
    std::string shownView() const override { return shown_; }
    bool isMainView() const { return shown_ == tables_.mainView; }
    const std::vector<std::string>& backarray() const { return backarray_; }
    void hitfun(rt::Element& hotspot);  // press on hitN: shows bg1array[N]
    void backfun();                     // press on back_btn: pops and shows
    void currentbg(const std::string& label);
    // hitFirst..hitLast shown and armed with hitfun, or hidden and unarmed.
    void activateHotspots(int first, int last, bool active);
    void startGame();
    bool gamestart() const { return gamestart_; }

    // --- flags -------------------------------------------------------------------------
    Flags& flags() { return flags_; }
    const Flags& flags() const { return flags_; }
    bool flag(const std::string& name) const { return flags_.has(name); }
    void setFlag(const std::string& name) { flags_.set(name); }
    bool allSet(const std::vector<std::string>& names) const { return flags_.allOf(names); }
    std::vector<std::string> setFlags() const override { return flags_.list(); }

    // --- elements ----------------------------------------------------------------------
    // A dotted path from the room ("tat.tab2"); a single name not found as a child is
    // searched in depth. nullptr when absent.
    rt::Element* element(std::string_view path) const;
    // Same, inside another element.
    static rt::Element* inside(const rt::Element& parent, std::string_view path);
    void apply(rt::Element& e, const Look& look);
    void showBlocker(bool visible);       // stop_mc
    void showPanelBlocker(bool visible);  // panel_stop_mc
    rt::Element* stopMc() const { return element("stop_mc"); }
    rt::Element* panelStopMc() const { return element("panel_stop_mc"); }
    rt::Element* backBtn() const { return element("back_btn"); }

    // --- arming (steps.cpp) --------------------------------------------------------------
    void armPickUp(rt::Element& thing);                        // hidden at once if taken
    void armUseTarget(rt::Element& target, bool lasting = false);  // hidden if used, unless lasting
    void armLink(rt::Element& link, const std::string& view, const std::vector<std::string>& hiddenWhen = {});
    // Installs steps and runs on the elements they name (all resolved from `base`).
    void installSteps(rt::Element& base, const std::vector<StateStep>& steps, const std::vector<SteppedRun>& stepped,
                      const std::vector<ContinuousRun>& continuous);
    // One element's stepped run / continuous run, installed directly.
    void installSteppedRun(rt::Element& e, const SteppedRun& run);
    void installContinuousRun(rt::Element& e, const ContinuousRun& run);

    // --- completion --------------------------------------------------------------------
    // The exit element reached its last state: hides back_btn and the shell's options,
    // blocks (or clears) input; 300 ms later incFunc (rooms 2 to 4), scoreFuncN, tweeningFunc.
    void finishRoom(ExitStyle style = {});
    // Stops the level timer; 500 ms later the shell shows "escapepage" or (room 5) "scorepage".
    void tweeningFunc();

    // --- inventory (inventory_room.cpp) --------------------------------------------------
    Inventory& inventory() { return *inventory_; }
    const Inventory& inventory() const { return *inventory_; }
    void addstoragefunction(rt::Element& pickUp);  // press on thingN
    void selectfun(rt::Element& icon);             // press on stobjN
    void fillnull() { inventory_->fillnull(); }
    void movenext_inv() { inventory_->movenext_inv(); }
    void moveprev_inv() { inventory_->moveprev_inv(); }

    // --- close-up panels (panels.cpp) ----------------------------------------------------
    bool panelvar1() const { return panelvar1_; }
    int openPanel() const { return openPanel_; }  // item whose panel is open, 0 = none
    const PanelDef* panelOf(int item) const;
    rt::Element* panelElement(int item) const;
    void openPanelOf(int item);
    void closePanelOf(int item);

    // --- item use (use.cpp) ----------------------------------------------------------------
    void hitobject(rt::Element& target);  // press on hitstobjN
    void stobjfixed();                    // fillnull and clear the selection
    void freeobject();                    // consume the icon pressed last
    void consumeItem(int item);           // consume a fixed item (hide, free slot, close up)
    void freefun(int n);                  // freefunN of the tables

protected:
    // Mutable tables for a room's constructor (e.g. to add set-ups that are member functions).
    RoomTables& content() { return tables_; }
    ViewDef& view(const std::string& label) { return tables_.views[label]; }

    // A member function of the derived room as a view set-up: Room::member(&Level2::zoom12).
    template <class R>
    static RoomAction member(void (R::*fn)()) {
        return [fn](Room& room) { (static_cast<R&>(room).*fn)(); };
    }

private:
    void runSetUp(const ViewDef& def);
    void runCheck(const CompletionCheck& check);
    void applyRule(const UseRule& rule, int target, rt::Element& element);

    shell::RoomHost* host_;
    RoomTables tables_;
    Flags flags_;
    std::unique_ptr<Inventory> inventory_;
    std::string shown_;
    std::vector<std::string> backarray_;
    bool gamestart_ = false;
    bool panelvar1_ = false;
    int openPanel_ = 0;
};

}  // namespace engine
