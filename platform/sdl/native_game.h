#pragma once
// The desktop game: one window, the stage stretched over it, wall-clock time fed into the
// stage's clock, SDL input turned into the stage's events, a frame presented only when
// the display changed (or the window needs repainting).
#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/recording_services.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/native_options.h"
#include "platform/sdl/native_stores.h"
#include "platform/sdl/sdl_app_life.h"
#include "platform/sdl/sdl_links.h"
#include "platform/sdl/sdl_sound.h"
#include "runtime/app.h"
#include "runtime/draw_list.h"
#include "runtime/stage.h"

namespace native {

class NativeGame {
public:
    // Opens the window and starts the game; throws std::runtime_error when it cannot.
    explicit NativeGame(NativeOptions options);
    ~NativeGame();
    NativeGame(const NativeGame&) = delete;
    NativeGame& operator=(const NativeGame&) = delete;

    // Runs until the game exits, the window is closed or the back key is not taken.
    void run();
    std::size_t presents() const { return presentTimes_.size(); }
    const std::string& endedBy() const { return endedBy_; }
    rt::Stage& stage() { return *stage_; }
    bool fullscreen() const;

private:
    // The game's time: wall-clock time since start, less the time the process stood still
    // (a suspended machine, a debugger): the clock moves at most kLongestStep at once, so
    // that waking up does not run hours of display ticks.
    static constexpr rt::Micros kLongestStep = 2'000'000;
    rt::Micros elapsed();
    void catchUp() { stage_->advanceTo(elapsed()); }
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void pointer(Uint32 type, rt::Point at);
    void setActive(bool active);
    void toggleFullscreen();
    void render();
    void quit(const char* why);
    void writeReport();

    NativeOptions options_;
    std::chrono::steady_clock::time_point start_;
    rt::Micros lastWall_ = 0, skipped_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;

    platform::CallLog calls_;
    std::unique_ptr<SdlSound> sound_;
    SdlLinks links_;
    SdlAppLife appLife_;
    platform::AdvertStandIns standIns_{calls_};
    NativeStores stores_;
    rt::Services services_;

    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::App> app_;
    std::unique_ptr<DrawListRenderer> drawer_;
    rt::DrawList list_;

    uint64_t drawnRevision_ = 0;
    bool repaint_ = true;
    bool active_ = true;
    bool quitting_ = false;
    std::string endedBy_;
    std::optional<SDL_FingerID> finger_;
    std::vector<double> presentTimes_;  // ms since start
    double renderMsTotal_ = 0, renderMsMost_ = 0;  // building, drawing and presenting a frame
    std::vector<nlohmann::json> screens_;  // the game's screens as presented, each once in a row
};

}  // namespace native
