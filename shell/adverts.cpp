// Adverts and rating: the one-time set-up, interstitials, the idle full-screen advert and
// the rating prompt, all through the platform's services.
#include "shell/main.h"

namespace shell {

// Needs rating_ to exist: start() creates it as its last step, so this may run only after that.
void Main::startAdvertsAndRating() {
    // The flag is never cleared, so a second call does nothing: the banner, the rating set-up and
    // the first advert fetch happen once per run.
    if (advertsStarted_) return;
    advertsStarted_ = true;
    if (services_.adverts) services_.adverts->showBanner();
    const RatingSettings& r = settings_.rating;
    rating_->create({r.appId, r.title, r.message, r.rateButton, r.laterButton, r.declineButton, r.schedule[0],
                     r.schedule[1], r.schedule[2]});
    if (services_.app && services_.app->architecture() == "ARM")
        launchListener_ = stage_.onActivate([this] { handleActivate(); });
    if (auto* full = services_.fullScreenAdverts) {
        full->setLogLevelInfo();
        full->setPublisherKey(settings_.fullScreenAdvertKey);
        full->fetchAndCache();
    }
}

void Main::handleActivate() {
    rating_->reportLaunch();
    if (services_.app) services_.app->keepAwake();
}

void Main::subscribeFullScreenAdverts() {
    auto* full = services_.fullScreenAdverts;
    if (!full) return;
    // The callbacks hold a weak copy of alive_, which the destructor resets first. An advert that
    // opens or closes after the shell has gone then leaves the dead object untouched.
    std::weak_ptr<int> alive = alive_;
    full->subscribe([this, alive] { if (!alive.expired()) fullScreenAdvertShown_ = true; },
                    [this, alive] { if (!alive.expired()) fullScreenAdvertShown_ = false; });
}

void Main::interAdFun() {
    if (services_.adverts) services_.adverts->showInterstitial();
}

void Main::startIdleTick() {
    // Stopping first keeps a single timer and a single press listener, however often this is
    // called.
    stopIdleTick();
    idleTimer_ = stage_.every(kIdleTickMs, [this] { idleTick(); });
    pressListener_ = stage_.onAnyPress([this](rt::Point) { resetIdleCount(); });
}

void Main::stopIdleTick() {
    if (idleTimer_) stage_.stopTimer(idleTimer_);
    // Zero stands for "none running", so stopping twice, or from the destructor, is harmless.
    idleTimer_ = 0;
    if (pressListener_) stage_.removePointerListener(pressListener_);
    pressListener_ = 0;
}

void Main::idleTick() {
    // The count is held here, not cleared: it goes on from the same value once the advert closes
    // or the app returns.
    if (fullScreenAdvertShown_ || inBackground_) return;
    ++idleTicks_;
    // Ten ticks of 3000 ms make 30 seconds without a press. The count runs on afterwards, so ticks
    // 20 and 30 ask for an advert again; any press puts it back to 0.
    if (idleTicks_ % kIdleTicksPerAdvert == 0 && services_.fullScreenAdverts) services_.fullScreenAdverts->showCached();
}

void Main::resetIdleCount() { idleTicks_ = 0; }

void Main::offerRating() {
    if (!rating_->isRated()) rating_->show(settings_.rating.promptTitle, settings_.rating.promptMessage);
}

void Main::armRateButton() {
    // Reached through a delayed step, by which time the player may already be on another screen.
    if (main_->currentLabel() != "scorepage") return;
    if (auto* rate = screenElement("Rate_mc")) rate->onClick([this](rt::Element&) { offerRating(); });
}

void Main::stopAdvertsAndOfferRating() {
    stopObservingActivation();
    stopIdleTick();
    offerRating();
}

}  // namespace shell
