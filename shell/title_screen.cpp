// The title screen "playPage" and the play step.
#include "shell/main.h"

namespace shell {

void Main::playPageEntry() {
    resetfun();
    startfunloc();
    mainAdCallFun();
    if (auto* play = screenElement("play_btn")) play->onPress([this](rt::Element&) { playfunction(); });
    hideStopPanel();
    stopAllSounds();
    if (!pauseSoundVar_) startMusic();
    gamePauseVar_ = false;
    adDisplay_ = false;
    adTimer_ = false;
    adCnt_ = 0;
    observeActivation();
    stopIdleTick();
    subscribeFullScreenAdverts();
    setRatePicture();
    if (auto* rate = screenElement("Rate_mc")) rate->onClick([this](rt::Element&) { rateFun(); });
}

void Main::playfunction() {
    referstring();
    startIdleTick();
    showScreen("levelpage");
}

}  // namespace shell
