/*
 * Scrolls a list of link entries behind a fixed window and opens the address that belongs to the
 * pressed entry. init wires the arrows, the entries and the closing button, then starts a tick
 * that keeps hiding entries outside the window while the list moves. Each scroll is one tweened
 * step, and movePanVar_ refuses another until the tween's callback clears it. The addresses and
 * their opener are reached through link_, which is checked for null before each use.
 */
#include <cmath>

#include "shell/main.h"
#include "shell/shell_elements.h"

namespace shell {

namespace {
constexpr int kEntries = 17;
constexpr double kEntryHalfHeight = 70;
}  // namespace

MoreGamesPanel::MoreGamesPanel(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, ShellLink link)
    : rt::Element(stage, symbol, std::move(name)), link_(std::move(link)) {}

// The tick callback holds a bare this, so it has to be removed before the panel is gone.
MoreGamesPanel::~MoreGamesPanel() {
    if (tick_) stage().removeTickListener(tick_);
    for (const char* arrow : {"up_mc", "down_mc"})
        if (auto* a = child(arrow)) stage().tweens().stopPulse(*a);
}

void MoreGamesPanel::init() {
    movePanVar_ = false;
    if (Main* main = link_.get()) linkArray_ = main->settings().panelLinks;
    if (auto* up = child("up_mc")) up->onPress([](rt::Element& e) { static_cast<MoreGamesPanel*>(e.parent())->scrollUp(); });
    if (auto* down = child("down_mc"))
        down->onPress([](rt::Element& e) { static_cast<MoreGamesPanel*>(e.parent())->scrollDown(); });
    for (const char* arrow : {"up_mc", "down_mc"})
        if (auto a = childPtr(arrow)) stage().tweens().pulse(a);
    if (auto* down = child("down_mc")) down->setVisible(false);
    if (auto* list = child("clip_mc")) {
        // Entries are numbered from 1, and openLink uses the same number as the index into
        // linkArray_, without a shift.
        for (int i = 1; i <= kEntries; ++i)
            if (auto* entry = list->child("link" + std::to_string(i)))
                entry->onPress([](rt::Element& e) {
                    // An entry's parent is the list and its grandparent the panel; with any other
                    // nesting the cast gives null and the press does nothing.
                    if (auto* panel = dynamic_cast<MoreGamesPanel*>(e.parent() ? e.parent()->parent() : nullptr))
                        panel->openLink(e);
                });
    }
    if (auto* closer = child("close_mc"))
        closer->onPress([](rt::Element& e) { static_cast<MoreGamesPanel*>(e.parent())->close(); });
    // Clips once now, so that entries outside the window are hidden without waiting for the first
    // tick.
    clipToWindow();
    tick_ = stage().onTick([this] { clipToWindow(); });
}

void MoreGamesPanel::scrollUp() {
    auto list = childPtr("clip_mc");
    if (!list) return;
    double before = list->y();
    // The limit is tested on the position before the step, so a list at -999 still moves a whole
    // step and may come to rest beyond -1000.
    if (before > -1000 && !movePanVar_) {
        if (auto* down = child("down_mc")) down->setVisible(true);
        movePanVar_ = true;
        // The callback owns a reference to the panel, which keeps movePanVar_ valid until the
        // tween drops it.
        auto self = std::static_pointer_cast<MoreGamesPanel>(shared_from_this());
        stage().tweens().to(list, {{rt::Property::Y, before - kScrollStep}}, kScrollMs, [self] { self->movePanVar_ = false; });
    }
    // Also judged by the position before the step: a press at -950 starts one more step and hides
    // the up arrow at once.
    if (before < -900) {
        if (auto* down = child("down_mc")) down->setVisible(true);
        if (auto* up = child("up_mc")) up->setVisible(false);
    }
}

void MoreGamesPanel::scrollDown() {
    auto list = childPtr("clip_mc");
    if (!list) return;
    double before = list->y();
    if (before < 1030 && !movePanVar_) {
        if (auto* up = child("up_mc")) up->setVisible(true);
        movePanVar_ = true;
        auto self = std::static_pointer_cast<MoreGamesPanel>(shared_from_this());
        stage().tweens().to(list, {{rt::Property::Y, before + kScrollStep}}, kScrollMs, [self] { self->movePanVar_ = false; });
    }
    if (before > 1000) {
        if (auto* down = child("down_mc")) down->setVisible(false);
        if (auto* up = child("up_mc")) up->setVisible(true);
    }
}

void MoreGamesPanel::openLink(rt::Element& entry) {
    int n = trailingNumber(entry.name());
    Main* main = link_.get();
    // The range check comes before the index, so a name without a usable number opens nothing.
    if (!main || n < 1 || n > kEntries || !main->links()) return;
    main->links()->open(linkArray_[static_cast<std::size_t>(n)]);
}

void MoreGamesPanel::close() {
    // Closing only moves the panel away; the tick and the handlers stay in place.
    stage().tweens().to(std::static_pointer_cast<rt::Element>(shared_from_this()), {{rt::Property::Y, Main::kParkedY}},
                        Main::kPanelMoveMs);
}

void MoreGamesPanel::clipToWindow() {
    // The display draws everything it holds, so the list shows only what its window frames;
    // the panel's frame covers what overlaps the window's edges.
    auto* list = child("clip_mc");
    if (!list) return;
    for (const auto& entry : list->children()) {
        double centre = list->y() + entry->y();
        // An entry shows while any part of it is inside: with its centre 69 above the window's top
        // it is visible, at exactly 70 it is hidden.
        entry->setVisible(centre + kEntryHalfHeight > kWindowTop && centre - kEntryHalfHeight < kWindowBottom);
    }
}

}  // namespace shell
