// The screens after a room: level complete "escapepage", game complete "scorepage" and the
// final screen "compage".
#include <array>

#include "shell/main.h"

namespace shell {

namespace {
// The final screen's check boxes as the layout sets them: shown state and caption.
struct CheckBoxLayout {
    const char* name;
    int state;
    const char* caption;
};
// Each name is used twice in compageEntry: as "box1" for the state and as the path "box1.label"
// for the caption's style. A renamed box is passed over without an error.
constexpr std::array<CheckBoxLayout, 3> kCheckBoxes{{
    {"box1", 2, "1"},
    {"box2", 2, "2"},
    {"box3", 1, "3"},
}};
constexpr double kCaptionSize = 35;
constexpr uint32_t kCaptionColour = 0xFFFFFF;
constexpr double kRateButtonDelayMs = 10;
}  // namespace

void Main::escapepageEntry() {
    clearScreenKeys();
    // Handlers are set afresh at each showing, and an element the layout lacks is simply skipped.
    if (auto* next = screenElement("nextbtnn")) next->onPress([this](rt::Element&) { showScreen("levelpage"); });
    // The score is read only for a room from 1 to kRooms; any other lev_ shows 0 instead of asking
    // the records for a room they do not have.
    if (auto* score = screenElement("levelscore_txt"))
        score->setText(std::to_string(lev_ >= 1 && lev_ <= Records::kRooms ? records_.gameScore(lev_) : 0));
    if (auto* more = screenElement("more_btn")) more->onClick([this](rt::Element&) { slideMoreGamesIn(); });
    setRatePicture();
    if (auto* rate = screenElement("Rate_mc")) rate->onClick([this](rt::Element&) { offerRating(); });
}

void Main::scorepageEntry() {
    clearScreenKeys();
    // The totals come first, because the two fields below take their text from overallTime and
    // overallScore.
    records_.totalScrCalculation();
    if (auto* time = screenElement("totaltime_mc")) time->setText(Records::minutesAndSeconds(records_.overallTime));
    if (auto* score = screenElement("totalscore_mc")) score->setText(std::to_string(records_.overallScore));
    if (auto* next = screenElement("nextbtnn1")) next->onPress([this](rt::Element&) { showScreen("compage"); });
    if (auto* more = screenElement("more_btn")) more->onClick([this](rt::Element&) { slideMoreGamesIn(); });
    setRatePicture();
    // The rating button is armed 10 ms after the entry steps, and armRateButton() checks that
    // "scorepage" is still showing before it touches anything.
    later(kRateButtonDelayMs, [](Main& m) { m.armRateButton(); });
    // From here on the app's activation no longer restarts the music or changes the pause state,
    // and the idle count has ended. The rating prompt opens only if the player has not rated yet.
    stopAdvertsAndOfferRating();
}

void Main::compageEntry() {
    for (const auto& layout : kCheckBoxes)
        if (auto* box = screenElement(layout.name)) {
            // The state is set before the child "label" is looked up, so the caption found is the
            // one in the state shown: "box3" goes to state 1, the other two to state 2.
            box->gotoAndStop(layout.state);
            if (auto* caption = box->child("label")) caption->setText(layout.caption);
        }
    clearScreenKeys();
    if (auto* again = screenElement("Again_btn")) again->onPress([this](rt::Element&) { replayFromFinalScreen(); });
    if (auto* more = screenElement("more_btn")) more->onClick([this](rt::Element&) { slideMoreGamesIn(); });
    for (const auto& layout : kCheckBoxes)
        if (auto* caption = screenElement(std::string(layout.name) + ".label")) {
            caption->setTextSize(kCaptionSize);
            caption->setTextColour(kCaptionColour);
        }
    // The two names are looked up independently, so a layout with just one of the buttons still
    // works.
    for (const char* name : {"try_btn", "try_btn2"})
        if (auto* b = screenElement(name)) b->onClick([this](rt::Element&) { openMakersPage(); });
    for (const char* name : {"rate_btn", "Rate_mc"})
        if (auto* b = screenElement(name)) b->onClick([this](rt::Element&) { offerRating(); });
    if (auto* b = screenElement("level_btn")) b->onClick([this](rt::Element&) { showScreen("levelpage"); });
    setRatePicture();
}

void Main::replayFromFinalScreen() {
    // The records are refreshed before the switch, so that the entry steps of "playPage" run after
    // it and not on the finished game's values.
    records_.finalRefresh();
    showScreen("playPage");
}

void Main::openMakersPage() {
    if (services_.links) services_.links->open(settings_.makerStorePage);
}

}  // namespace shell
