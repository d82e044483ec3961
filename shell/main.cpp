#include "shell/main.h"

#include "shell/languages.h"
#include "shell/shell_elements.h"
#include "shell/stored_number.h"

namespace shell {

Main::Main(rt::Stage& stage, rt::Services& services, Settings settings, StringTables tables)
    : stage_(stage), services_(services), settings_(std::move(settings)), tables_(std::move(tables)) {}

Main::~Main() {
    alive_.reset();
    for (rt::TimerId id : tIds_) stage_.stopTimer(id);
    stopIdleTick();
    stopObservingActivation();
    stage_.removeAppListener(keyListener_);
    stage_.removeAppListener(launchListener_);
    stage_.removePointerListener(buttonSoundListener_);
    rating_.reset();
    if (main_ && main_->parent()) main_->parent()->removeChild(*main_);
}

void Main::later(double ms, std::function<void(Main&)> step) {
    std::weak_ptr<int> alive = alive_;
    stage_.after(ms, [this, alive, step = std::move(step)] {
        if (!alive.expired()) step(*this);
    });
}

rt::Element* Main::screenElement(std::string_view path) const { return main_ ? main_->find(path) : nullptr; }

// --- start-up ---------------------------------------------------------------------------

void Main::start() {
    defineClasses();
    main_ = stage_.create("Main", "Main");
    registerEntrySteps();
    if (services_.adverts) services_.adverts->start(settings_.advertPublisherId);
    stage_.root().addChild(main_);
    if (services_.app) {  // once on the display: keep awake, exact fit, full screen
        services_.app->keepAwake();
        services_.app->setUpDisplay();
        services_.app->keepAwake();
    }
    keyListener_ = stage_.onKeyDown([this](rt::KeyEvent& event) { handleKeys(event); });
    buttonSoundListener_ = stage_.onAnyPress([this](rt::Point at) { clickIfShellButton(at); });
    hideStopPanel();
    store_ = services_.openStore("Vuvad");
    records_.useStore(*store_);
    readLanguageKeys();
    records_.readAtStartUp();
    applyLanguage();
    rating_ = std::make_unique<RatingDialog>(stage_, *services_.openStore(RatingDialog::kStoreName), services_.links,
                                             settings_.ownStorePage(), services_.rating);
    // View 1, the loading view, is shown: its preloader takes over.
}

void Main::defineClasses() {
    std::weak_ptr<int> alive = alive_;
    ShellLink link{this, alive};
    defineShellElements(stage_, link);
}

void Main::registerEntrySteps() {
    auto entry = [this](const char* label, void (Main::*steps)()) {
        main_->onState(label, [this, steps](rt::Element& view) {
            view.stop();  // a screen is shown and held
            (this->*steps)();
        });
    };
    entry("playPage", &Main::playPageEntry);
    entry("levelpage", &Main::levelpageEntry);
    entry("addlevel", &Main::addlevelEntry);
    entry("escapepage", &Main::escapepageEntry);
    entry("scorepage", &Main::scorepageEntry);
    entry("compage", &Main::compageEntry);
}

void Main::readLanguageKeys() {
    // The language index and the flag picture's state both count the languages.
    constexpr WholeNumberRange languageRange{1, kLanguageCount};
    if (auto v = storedWholeNumber(*store_, "strloc", languageRange)) strloc_ = *v;
    if (auto v = store_->text("loc1")) storedLanguageName_ = *v;
    if (auto v = storedWholeNumber(*store_, "loc2", languageRange)) storedFlagState_ = *v;
}

void Main::showScreen(const std::string& label) { main_->gotoAndStop(label); }

void Main::loadingDone() { main_->gotoAndPlay(2); }

void Main::hideStopPanel() {
    if (auto* panel = screenElement("stopPanel")) panel->setVisible(false);
}

// --- sound and the app's life -------------------------------------------------------------

void Main::startMusic() {
    if (services_.sound) bgSoundChannel_ = services_.sound->play("bgSound", rt::kLoopForever);
}

void Main::stopAllSounds() {
    if (services_.sound) services_.sound->stopAll();
    bgSoundChannel_.reset();
}

void Main::playEffect(const std::string& effect) {
    if (services_.sound && !soundSwitchedOff_) services_.sound->play(effect, 1);
}

void Main::clickIfShellButton(rt::Point at) {
    // Heard before the press reaches the button, whatever the button then does. Every
    // element outside the room that answers a press is one of the shell's buttons; the
    // room's own things make their own sounds.
    rt::Element* hit = rt::InputRouter::hitTest(stage_.root(), at);
    if (!hit || !hit->answersPress()) return;
    for (const rt::Element* e = hit; e; e = e->parent())
        if (e == bgClip_.get()) return;
    playEffect(effect::kButton);
}

void Main::observeActivation() {
    stopObservingActivation();
    activateListener_ = stage_.onActivate([this] { onActivate(); });
    deactivateListener_ = stage_.onDeactivate([this] { onDeactivate(); });
}

void Main::stopObservingActivation() {
    stage_.removeAppListener(activateListener_);
    stage_.removeAppListener(deactivateListener_);
    activateListener_ = deactivateListener_ = 0;
}

void Main::onDeactivate() {
    stopAllSounds();
    paused_ = true;
    inBackground_ = true;
}

void Main::onActivate() {
    if (!soundSwitchedOff_) startMusic();
    paused_ = false;
    inBackground_ = false;
}

void Main::setRatePicture() {
    if (auto* picture = screenElement("Rate_mc.Rate")) picture->gotoAndStop(strloc_);
}

// --- the room interface -------------------------------------------------------------------

rt::TimerId& Main::tId(int room) { return tIds_.at(static_cast<std::size_t>(room)); }

void Main::timerFunc(int room) {
    if (paused_ || optionsOpen_) return;
    records_.countSecond(room);
}

void Main::stopLevelTimer(int room) {
    if (room >= 1 && room <= Records::kRooms) stage_.stopTimer(tId(room));
}

void Main::incFunc() { records_.incFunc(lev_); }

void Main::scoreFunc(int room) {
    stopLevelTimer(room);
    // The last room runs no completion hook: its time reaches the store here first.
    if (room == Records::kRooms) records_.recordSteps();
    records_.computeScore(room);
    // The score reaches the store at its own finish, by the hook's record steps (the first
    // stored value kept), so that closing the game right after loses nothing.
    records_.recordSteps();
}

}  // namespace shell
