/*
 * Registers the shell's element classes on the stage and gives labels, preloader and check box
 * their behaviour. Each factory copies the ShellLink into the element it builds, and the element
 * asks link_.get() only at the moment of use, so a delayed call finds null once the shell has
 * gone. Labels fetch their text through a zero-delay timer. The preloader counts stage ticks, then
 * hands control to Main.
 */
#include "shell/shell_elements.h"

#include <cmath>

#include "shell/main.h"

namespace shell {

int trailingNumber(const std::string& name) {
    // "levl6" has five characters, so only "6" is read; "levl12" gives "12". A name shorter than
    // two characters is taken whole.
    std::string digits = name.size() == 5 ? name.substr(4) : name.substr(name.size() >= 2 ? name.size() - 2 : 0);
    int n = 0;
    for (char c : digits) {
        // One character that is no digit makes the whole result 0: "play_btn" ends in "tn" and
        // gives 0.
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

void defineShellElements(rt::Stage& stage, const ShellLink& link) {
    for (const LabelDef& def : labelTable()) {
        // def is captured by value, so each symbol's factory keeps its own row of the table.
        stage.defineClass(def.symbol, [link, def](rt::Stage& s, const rt::SymbolDef& d, std::string n) -> rt::ElementPtr {
            return std::make_shared<Label>(s, d, std::move(n), link, def);
        });
    }
    stage.defineClass("PreloaderClass", [link](rt::Stage& s, const rt::SymbolDef& d, std::string n) -> rt::ElementPtr {
        return std::make_shared<Preloader>(s, d, std::move(n), link);
    });
    stage.defineClass("MoreGamesPanel", [link](rt::Stage& s, const rt::SymbolDef& d, std::string n) -> rt::ElementPtr {
        return std::make_shared<MoreGamesPanel>(s, d, std::move(n), link);
    });
    stage.defineClass<CheckBox>("CheckBox");
}

// --- labels -------------------------------------------------------------------------------

Label::Label(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, ShellLink link, LabelDef def)
    : rt::Element(stage, symbol, std::move(name)), link_(std::move(link)), def_(std::move(def)) {}

void Label::init() {
    if (def_.kind == LabelKind::SoundSwitch) {
        // Each change of state asks again for the text of the new state.
        for (int s = 1; s <= stateCount(); ++s)
            onState(s, [](rt::Element& e) { static_cast<Label&>(e).refreshLater(); });
    }
    refreshLater();
}

// State 2 of the sound switch asks for the sound-on key, every other state for the sound-off key.
std::string Label::key() const {
    switch (def_.kind) {
        case LabelKind::SoundSwitch: return state() == 2 ? kSoundOnKey : kSoundOffKey;
        case LabelKind::LevelComplete: {
            Main* main = link_.get();
            return levelCompleteKey(main ? main->lev() : 0);
        }
        case LabelKind::Fixed: break;
    }
    return def_.key;
}

void Label::refreshLater() {
    // The timer owns a share of the label, so the label lives until the callback has run. The key
    // is worked out inside the callback, so a state changed in the meantime counts.
    auto self = std::static_pointer_cast<Label>(shared_from_this());
    stage().after(0, [self] {
        Main* main = self->link_.get();
        if (!main) return;
        std::string text = main->labelText(self->key());
        if (auto* txt = self->child("txt")) txt->setText(std::move(text));
    });
}

// --- preloader ------------------------------------------------------------------------------

Preloader::Preloader(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, ShellLink link)
    : rt::Element(stage, symbol, std::move(name)), link_(std::move(link)) {}

// The tick listener holds a bare pointer to this object, so it must be removed before the object
// goes.
Preloader::~Preloader() { stopChecking(); }

void Preloader::init() {
    tick_ = stage().onTick([this] { loadSwf(); });
    if (stateCount() > 1) play();  // its own animation is all that is seen
}

void Preloader::stopChecking() {
    if (tick_) stage().removeTickListener(tick_);
    // Zero means no listener, which lets the destructor call this again after the count has ended.
    tick_ = 0;
}

void Preloader::loadSwf() {
    // Every asset is in memory before the game starts, so the whole application is loaded.
    constexpr double loadedShare = 1.0;
    txtPerct = std::round(loadedShare * 100);
    // txtPerct is 100 from the first call, so the 100th call raises loadedval from 99 to 100 and
    // passes the test below in that same call.
    if (txtPerct > loadedval) loadedval += 1;
    if (loadedval <= 100 && txtPerct >= 100 && !loadingVar && loadedval >= 100) {
        // Set once and never cleared here, so loadingDone is asked for a single time.
        loadingVar = true;
        stopChecking();
        if (Main* main = link_.get()) main->later(Main::kLoadingHoldMs, [](Main& m) { m.loadingDone(); });
    }
}

// --- check box ------------------------------------------------------------------------------

void CheckBox::init() {
    onClick([](rt::Element& box) { box.gotoAndStop(box.state() == 1 ? 2 : 1); });
}

}  // namespace shell
