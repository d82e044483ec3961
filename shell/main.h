#pragma once
// Main: the application object. It owns the run: the display of the shell's views (the
// labelled states of the "Main" symbol), the records, the texts, the panels, the adverts and
// the rating prompt, and it makes the room the player chose. Rooms reach it as RoomHost.
//
// The member functions are grouped by screen or topic in their own files:
//   main.cpp             start-up, showing screens, music and effects, activation, the room
//                        interface
//   title_screen.cpp     "playPage" and the play step
//   language.cpp         lookup pass, label protocol, language picker, storeLanguage
//   level_select.cpp     "levelpage": carousel, room tiles, other-game tiles
//   playing_screen.cpp   "addlevel": the room start and the options panel
//   completion_screens.cpp  "escapepage", "scorepage", "compage"
//   exit_dialog.cpp      the back key and the exit dialog
//   adverts.cpp          banner, interstitials, idle full-screen adverts, rating calls
//   inspect.cpp          what the driver may ask
// The shell's own element classes (labels, preloader, more-games panel) are in
// shell_elements.h.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "runtime/app.h"
#include "runtime/services.h"
#include "runtime/stage.h"
#include "shell/rating_dialog.h"
#include "shell/records.h"
#include "shell/room_host.h"
#include "shell/settings.h"
#include "shell/string_tables.h"

namespace shell {

class Main : public rt::App, public RoomHost {
public:
    static constexpr double kExitDialogY = 332.35;
    static constexpr double kParkedY = 1500;
    static constexpr double kExitFadeMs = 700;
    static constexpr double kStripStartX = 51;
    static constexpr double kPageWidth = 810;
    static constexpr int kLastPage = 10;
    static constexpr double kPageMoveMs = 1000;
    static constexpr int kTiles = 22;
    static constexpr double kPanelInY = 364;
    static constexpr double kPanelMoveMs = 700;
    static constexpr double kOptionsX = 600;
    static constexpr double kOptionsOpenY = 350;
    static constexpr double kOptionsClosedY = -350;
    static constexpr double kOptionsMoveMs = 500;
    static constexpr double kIdleTickMs = 3000;
    static constexpr int kIdleTicksPerAdvert = 10;
    static constexpr double kLevelTimerMs = 1000;
    static constexpr double kLoadingHoldMs = 1000;

    Main(rt::Stage& stage, rt::Services& services, Settings settings, StringTables tables);
    ~Main() override;
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // --- rt::App ---------------------------------------------------------------------------
    void start() override;
    std::optional<nlohmann::json> inspect(const std::string& what) const override;
    bool exited() const override { return exited_; }

    // --- RoomHost --------------------------------------------------------------------------
    int lev() const override { return lev_; }
    rt::Element* ophide() override { return screenElement("ophide"); }
    rt::Element* options() override { return screenElement("options"); }
    void interAdFun() override;
    void incFunc() override;
    void scoreFunc(int room) override;
    void timerFunc(int room) override;
    rt::TimerId& tId(int room) override;
    void showScreen(const std::string& label) override;
    void playEffect(const std::string& effect) override;

    // --- for the shell's own elements -------------------------------------------------------
    // The label protocol: commanString1 = key, one lookup pass, the value found.
    std::string labelText(const std::string& key);
    void loadingDone();  // the preloader is done: play on from view 2
    rt::Stage& stage() const { return stage_; }
    const Settings& settings() const { return settings_; }
    rt::Links* links() const { return services_.links; }
    // Runs `step` after `ms` unless the shell has gone by then.
    void later(double ms, std::function<void(Main&)> step);
    rt::Element* screenElement(std::string_view path) const;

    // Read access for tests and the driver.
    const Records& records() const { return records_; }
    int strloc() const { return strloc_; }
    const std::string& labelValue() const { return labelValue_; }
    bool optionsOpen() const { return optionsOpen_; }

private:
    // main.cpp
    void defineClasses();
    void registerEntrySteps();
    void readLanguageKeys();
    void startMusic();
    void stopAllSounds();
    void clickIfShellButton(rt::Point at);
    void observeActivation();
    void stopObservingActivation();
    void onActivate();
    void onDeactivate();
    void setRatePicture();
    void stopLevelTimer(int room);
    void hideStopPanel();
    // title_screen.cpp
    void playPageEntry();
    void leaveTitleForLevelSelect();
    // language.cpp
    void setTitleKeys();
    void clearScreenKeys();
    void showTexts();
    void setUpLanguagePicker();
    void chooseLanguage(rt::Element& entry);
    void storeLanguage();
    void showLanguageBox(bool shown);
    void applyLanguage();
    // level_select.cpp
    void levelpageEntry();
    void armCarouselArrows();
    void disarmArrows();
    void showLaterPage();
    void showEarlierPage();
    void moveCarouselTo(rt::Element& strip, double x);
    void levelSelected(rt::Element& tile);
    void openOtherGame(rt::Element& tile);
    void slideMoreGamesIn();
    // playing_screen.cpp
    void addlevelEntry();
    void makeRoom();
    void openOptionsPanel();
    void closeOptionsPanel();
    void openWalkthrough();
    void leaveToTitle();
    void leaveToLevelSelect();
    void switchSound(rt::Element& sound);
    // completion_screens.cpp
    void escapepageEntry();
    void scorepageEntry();
    void compageEntry();
    void replayFromFinalScreen();
    void openMakersPage();
    // exit_dialog.cpp
    void handleKeys(rt::KeyEvent& event);
    void leaveGame();
    void closeExitDialog();
    // adverts.cpp
    void startAdvertsAndRating();
    void handleActivate();
    void subscribeFullScreenAdverts();
    void startIdleTick();
    void stopIdleTick();
    void idleTick();
    void resetIdleCount();
    void offerRating();
    void armRateButton();
    void stopAdvertsAndOfferRating();

    rt::Stage& stage_;
    rt::Services& services_;
    Settings settings_;
    StringTables tables_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // checked by delayed steps
    rt::ElementPtr main_;
    rt::Store* store_ = nullptr;
    Records records_;
    std::unique_ptr<RatingDialog> rating_;
    bool exited_ = false;

    // screens and rooms
    int lev_ = 2;
    std::shared_ptr<RoomBase> bgClip_;
    std::array<rt::TimerId, Records::kRooms + 1> tIds_{};
    bool paused_ = false;
    bool optionsOpen_ = false;
    bool soundSwitchedOff_ = false;
    bool soundOff_ = false;
    std::optional<rt::ChannelId> bgSoundChannel_;

    // texts
    int strloc_ = 1;
    std::optional<std::string> storedLanguageName_;
    std::optional<double> storedFlagState_;
    std::optional<std::string> playKey_, moreGamesKey_, titleKey_;
    std::string exitQuestionKey_ = "IDS_TR_ARE_YOU_SURE=";
    std::string exitYesKey_ = "IDS_TR_YES=";
    std::string exitNoKey_ = "IDS_TR_NO=";
    std::optional<std::string> labelKey_;
    std::string labelValue_;

    // level select
    int carouselPage_ = 0;
    double stripX_ = kStripStartX;
    int carouselMoves_ = 0;  // moves started and level select showings: only the latest frees the arrows
    std::array<std::string, kTiles + 1> otherGameLinks_;

    // adverts
    bool advertsStarted_ = false;
    rt::TimerId idleTimer_ = 0;
    int idleTicks_ = 0;
    bool fullScreenAdvertShown_ = false;
    bool inBackground_ = false;

    // listeners
    rt::ListenerId keyListener_ = 0;
    rt::ListenerId activateListener_ = 0;
    rt::ListenerId deactivateListener_ = 0;
    rt::ListenerId launchListener_ = 0;
    rt::ListenerId pressListener_ = 0;
    rt::ListenerId buttonSoundListener_ = 0;
};

}  // namespace shell
