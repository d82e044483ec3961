#pragma once
// engine::Room: a room of rooms 2 to 5, played from its data file (content/room_definition.h,
// described in docs/engine.md). The room is an element whose labelled states are its views
// ("bg1", "zoom1", ...); its persistent children (storagedevice and its arrows, stop_mc,
// panel_stop_mc, the close-up panels, in rooms 3 to 5 back_btn) keep their state across
// views. What the data cannot say is a named behaviour (behaviours.h) that the file calls.
//
// Elements and puzzles reach their room with Room::of(element). Handlers and element steps
// must not capture the room's shared_ptr (a cycle); delayed callbacks may (self()).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/room_definition.h"
#include "engine/flags.h"
#include "engine/inventory.h"
#include "shell/room_host.h"

namespace engine {

class Room : public shell::RoomBase {
public:
    static constexpr double kStartDelayMs = 10;
    static constexpr double kHandOffMs = 300;
    static constexpr double kScreenDelayMs = 500;
    static constexpr double kPanelTweenMs = 500;

    Room(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, shell::RoomHost& host,
         std::shared_ptr<const RoomDefinition> definition);
    ~Room() override;
    // Finds the bar, installs the panels and the persistent parts' steps, shows the main view.
    void init() final;

    // The room that an element belongs to (walking up its parents), or nullptr.
    static Room* of(rt::Element& element);
    std::shared_ptr<Room> self();

    shell::RoomHost& host() const { return *host_; }
    const RoomDefinition& definition() const { return *def_; }
    int number() const { return def_->number; }

    // --- views and navigation (views.cpp) ----------------------------------------------
    // Shows view `label` and runs its set-up; asking for the view shown changes nothing.
    void showView(const std::string& label);
    // Shows view `label`; when it is the view shown already (the player went back to it while
    // a delay ran), its set-up runs again, so that it shows what the flags now say. Nothing
    // is pushed on the back stack then.
    void showOrRefreshView(const std::string& label);
    std::string shownView() const override { return shown_; }
    bool isMainView() const { return shown_ == def_->mainView; }
    const std::vector<std::string>& backStack() const { return backStack_; }
    void showHotspotView(rt::Element& hotspot);  // press on hitN: the view of entry N
    void goBack();                               // press on back_btn: pops and shows
    // The back button shows on close-up views only.
    void showBackButtonFor(const std::string& label);
    // hitFirst..hitLast shown and armed, or hidden and unarmed.
    void activateHotspots(int first, int last, bool active);
    virtual void startGame();
    bool started() const { return started_; }
    // The shown view's looks once more, its links hidden where their place is done, without
    // making its elements anew.
    void restoreShownView();

    // --- flags and counters ------------------------------------------------------------
    Flags& flags() { return flags_; }
    const Flags& flags() const { return flags_; }
    bool flag(const std::string& name) const { return flags_.has(name); }
    void setFlag(const std::string& name) { flags_.set(name); }
    bool allSet(const std::vector<std::string>& names) const { return flags_.allOf(names); }
    std::vector<std::string> setFlags() const override { return flags_.list(); }
    int var(const std::string& name) const;
    void setVar(const std::string& name, int value) { vars_[name] = value; }
    const std::map<std::string, int>& vars() const { return vars_; }

    // --- elements ----------------------------------------------------------------------
    // A dotted path from the room ("tat.tab2"); a single name not found as a child is
    // searched in depth. nullptr when absent.
    rt::Element* element(std::string_view path) const;
    // Same, inside another element.
    static rt::Element* inside(const rt::Element& parent, std::string_view path);
    // "@" is `context`, "@.part" inside it, anything else from the room.
    rt::Element* elementFor(std::string_view path, rt::Element* context) const;
    void apply(rt::Element& e, const Look& look);
    void showBlocker(bool visible);       // stop_mc
    void showPanelBlocker(bool visible);  // panel_stop_mc
    rt::Element* stopMc() const { return element("stop_mc"); }
    rt::Element* panelStopMc() const { return element(def_->panelBlocker); }
    rt::Element* backBtn() const { return element("back_btn"); }

    // --- time ----------------------------------------------------------------------------
    // Runs `step` after `ms`, keeping the room alive until then. A room whose screen was left
    // (no longer on the display) drops its pending steps: they do nothing.
    void later(double ms, std::function<void(Room&)> step);

    // --- what the file's actions do (actions.cpp) -----------------------------------------
    // `context` is the element "@" names (may be null).
    void run(const Actions& actions, rt::Element* context);
    void playEffect(const std::string& effect) { host_->playEffect(effect); }

    // --- arming (steps.cpp) --------------------------------------------------------------
    void armPickUp(rt::Element& thing);                            // hidden at once if taken
    void armUseTarget(rt::Element& target, bool lasting = false);  // hidden if used, unless lasting
    void armLink(rt::Element& link, const LinkDef& def);
    // A button's element is found from `base` (the step's element, or the room).
    void armButton(rt::Element& base, const ButtonDef& def);
    // Installs steps and runs on the elements they name (resolved from `base`).
    void installSteps(rt::Element& base, const std::vector<StepDef>& steps, const std::vector<RunDef>& runs);

    // --- completion --------------------------------------------------------------------
    // The use that opens the exit: from now until the screen changes the shell's options
    // button stays covered, so the options panel cannot open over the hand-off.
    void startExit();
    bool exitStarted() const { return exitStarted_; }
    // The exit element reached its last state: hides back_btn and the shell's options,
    // blocks (or clears) input; 300 ms later incFunc (rooms 1 to 4), scoreFuncN, the hand-off.
    void finishRoom();
    // Stops the level timer; 500 ms later the shell shows "escapepage" or (room 5) "scorepage".
    void handOffToShell();

    // --- inventory (inventory_room.cpp) --------------------------------------------------
    Inventory& inventory() { return *inventory_; }
    const Inventory& inventory() const { return *inventory_; }
    virtual void pickUp(rt::Element& thing);    // press on thingN
    virtual void pressIcon(rt::Element& icon);  // press on stobjN: selects it, or opens its panel
    void showIconIfHeld(int item);

    // --- close-up panels (panels.cpp) ----------------------------------------------------
    bool panelIsOpen() const { return openPanel_ != 0; }
    int openPanel() const { return openPanel_; }  // item whose panel is open, 0 = none
    const PanelDef* panelOf(int item) const;
    rt::Element* panelElement(int item) const;
    void openPanelOf(int item);
    virtual void closePanelOf(int item);

    // --- item use (use.cpp) ----------------------------------------------------------------
    virtual void useSelectedItemOn(rt::Element& target);  // press on hitstobjN
    void endUseAttempt();                         // glows off, selection cleared
    void consumeSelectedItem();                   // the icon pressed last leaves the bar
    void consumeItem(int item);                   // a fixed item leaves the bar
    void consumePuzzleItem(int n);                // freefunN of the file

protected:
    // The icons answer presses (the one-time part of the start).
    void armIcons();
    void startLevelTimer();
    // A handler on a button that takes a press, or a click where the room says so.
    void onButton(rt::Element& e, rt::Handler handler) const;
    void setStarted() { started_ = true; }
    // Slides a panel back to where it waits; it is no longer the open one.
    void parkPanel(const PanelDef& def, rt::Element& panel);
    // Room 1 can have two panels open: the one left open when the other closes.
    void setOpenPanel(int item) { openPanel_ = item; }

private:
    void defineElementClasses();
    const ViewDef& viewDef(const std::string& label) const;
    void runSetUp(const ViewDef& def, bool pushBack = true);
    void applyLooks(const ViewDef& def);
    void runCheck(const CheckDef& check);
    void applyRule(const UseRule& rule, int target, rt::Element& element);
    void runAction(const Action& action, rt::Element* context);

    shell::RoomHost* host_;
    std::shared_ptr<const RoomDefinition> def_;
    Flags flags_;
    std::map<std::string, int> vars_;
    std::unique_ptr<Inventory> inventory_;
    std::string shown_;
    std::vector<std::string> backStack_;
    bool started_ = false;
    bool exitStarted_ = false;
    bool finishing_ = false;
    int openPanel_ = 0;
};

}  // namespace engine
