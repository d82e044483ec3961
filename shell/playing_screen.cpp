// The playing screen "addlevel": the room start, and the options panel over the room.
#include "shell/main.h"

namespace shell {

void Main::addlevelEntry() {
    clearScreenKeys();
    hideStopPanel();
    later(0, [](Main& m) { m.makeRoom(); });
    if (auto* button = screenElement("options")) {
        button->setVisible(true);
        button->setEnabled(true);
        button->onClick([this](rt::Element&) { openOptionsPanel(); });
    }
}

void Main::makeRoom() {
    // A fresh room object for every play: the room starts from its first view with its flags
    // clear; only the records survive. The room starts its own level timer.
    auto room = createRoom("level" + std::to_string(lev_), stage_, *this);
    // With no factory under that name, bgClip_ keeps its earlier value and nothing is added to the
    // container.
    if (!room) return;
    bgClip_ = room;
    if (auto* container = screenElement("cont_mc")) container->addChild(room);
}

// --- options panel --------------------------------------------------------------------------

void Main::openOptionsPanel() {
    interAdFun();
    // Set before the panel is looked up, so the flag and the blocker take effect even on a screen
    // without an options panel.
    optionsOpen_ = true;
    if (auto* blocker = screenElement("stopPanel")) blocker->setVisible(true);
    auto* panel = screenElement("optionsPanel");
    if (!panel) return;
    stage_.tweens().to(panel->shared_from_this(), {{rt::Property::X, kOptionsX}, {rt::Property::Y, kOptionsOpenY}},
                       kOptionsMoveMs);
    if (auto* b = panel->child("closeOp")) b->onClick([this](rt::Element&) { closeOptionsPanel(); });
    if (auto* b = panel->child("walk_mc")) b->onClick([this](rt::Element&) { openWalkthrough(); });
    // The menu button gets its handler and is enabled here only while the playing screen is shown;
    // elsewhere this function leaves it as it is.
    if (main_->currentLabel() == "addlevel")
        if (auto* b = panel->child("menuBtn")) {
            b->onClick([this](rt::Element&) { leaveToTitle(); });
            b->setEnabled(true);
        }
    if (auto* b = panel->child("sound")) {
        b->onClick([this](rt::Element& e) { switchSound(e); });
        b->setEnabled(true);
        // State 1 stands for sound on and state 2 for off. switchSound decides by this state, so
        // it is brought in line with soundOff_ at every opening.
        b->gotoAndStop(soundOff_ ? 2 : 1);
    }
    if (auto* b = panel->child("levelSelectBtn")) {
        b->onClick([this](rt::Element&) { leaveToLevelSelect(); });
        b->setEnabled(true);
    }
}

void Main::closeOptionsPanel() {
    // The flag drops at once, while the panel is still sliding back.
    optionsOpen_ = false;
    hideStopPanel();
    if (auto* panel = screenElement("optionsPanel"))
        stage_.tweens().to(panel->shared_from_this(), {{rt::Property::X, kOptionsX}, {rt::Property::Y, kOptionsClosedY}},
                           kOptionsMoveMs);
}

void Main::openWalkthrough() {
    // The settings fill slots 1 to 5, so the room number is the index as it stands. A room outside
    // that range, or no link service, opens nothing.
    if (lev_ >= 1 && lev_ <= Records::kRooms && services_.links)
        services_.links->open(settings_.walkthroughLinks[static_cast<std::size_t>(lev_)]);
}

void Main::leaveToLevelSelect() {
    hideStopPanel();
    optionsOpen_ = false;
    // The timer is stopped by the current lev_, before the screen changes. Sounds are left alone
    // here, whereas leaveToTitle stops them.
    stopLevelTimer(lev_);
    showScreen("levelpage");
}

void Main::leaveToTitle() {
    hideStopPanel();
    optionsOpen_ = false;
    stopLevelTimer(lev_);
    stopAllSounds();
    showScreen("playPage");
}

void Main::switchSound(rt::Element& sound) {
    // The button's own state picks the branch, not soundOff_. In both branches soundSwitchedOff_
    // changes before the music call and soundOff_ after it, so stopAllSounds and startMusic run
    // with the new value of the first and the old value of the second.
    if (sound.state() == 1) {
        soundSwitchedOff_ = true;
        sound.gotoAndStop(2);
        stopAllSounds();
        soundOff_ = true;
    } else {
        soundSwitchedOff_ = false;
        sound.gotoAndStop(1);
        startMusic();
        soundOff_ = false;
    }
}

}  // namespace shell
