// The title screen "playPage" and the play step.
#include "shell/main.h"

namespace shell {

void Main::playPageEntry() {
    setTitleKeys();
    setUpLanguagePicker();
    startAdvertsAndRating();
    if (auto* play = screenElement("play_btn")) play->onPress([this](rt::Element&) { leaveTitleForLevelSelect(); });
    hideStopPanel();
    // Silence comes before the music starts; the other way round, the new music would be stopped
    // too.
    stopAllSounds();
    if (!soundSwitchedOff_) startMusic();
    paused_ = false;
    fullScreenAdvertShown_ = false;
    inBackground_ = false;
    idleTicks_ = 0;
    observeActivation();
    // The idle tick does not run on the title screen; leaveTitleForLevelSelect starts it again,
    // counting from the zero set above.
    stopIdleTick();
    subscribeFullScreenAdverts();
    setRatePicture();
    if (auto* rate = screenElement("Rate_mc")) rate->onClick([this](rt::Element&) { offerRating(); });
}

void Main::leaveTitleForLevelSelect() {
    clearScreenKeys();
    startIdleTick();
    showScreen("levelpage");
}

}  // namespace shell
