#pragma once
// The desktop game: one window, the stage stretched over it, wall-clock time fed into the
// stage's clock, SDL input turned into the stage's events, a frame presented only when
// the display changed (or the window needs repainting).
#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/common/game_host.h"
#include "platform/sdl/draw_list_renderer.h"
#include "platform/sdl/input_times.h"
#include "platform/sdl/native_options.h"
#include "platform/sdl/sdl_app_life.h"
#include "platform/sdl/sdl_links.h"
#include "platform/sdl/sdl_sound.h"
#include "runtime/app.h"
#include "runtime/draw_list.h"
#include "runtime/pointer_cursor.h"
#include "runtime/stage.h"

namespace native {

// SDL found no display and fell back to its offscreen driver.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class NativeGame {
public:
    // Opens the window and starts the game; throws std::runtime_error when it cannot
    // (NoDisplay when there is no display, unless SDL_VIDEODRIVER asks for offscreen).
    explicit NativeGame(NativeOptions options);
    ~NativeGame();
    NativeGame(const NativeGame&) = delete;
    NativeGame& operator=(const NativeGame&) = delete;

    // Runs until the game exits, the window is closed or the back key is not taken.
    void run();
    std::size_t presents() const { return presentTimes_.size(); }
    const std::string& endedBy() const { return endedBy_; }
    rt::Stage& stage() { return host_.stage(); }
    bool fullscreen() const;
    bool pointing() const { return pointing_; }  // the cursor is the pointing hand
    // Service calls kept in the log: none, the desktop game keeps no log.
    std::size_t recordedCalls() const { return host_.calls().all().size(); }

private:
    // The game's time: wall-clock time since start, less the time the process stood still
    // (a suspended machine, a debugger): the clock moves at most kLongestStep at once, so
    // that waking up does not run hours of display ticks.
    static constexpr rt::Micros kLongestStep = 2'000'000;
    rt::Micros elapsed();
    rt::Micros wallClock() const;  // microseconds since start, all of them
    void catchUp() { host_.stage().advanceTo(elapsed()); }
    // The game's time of the event being handled: when it happened, for a pointer event the
    // display system stamped, or now.
    rt::Micros happenedAt(const SDL_Event& e);
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void pointer(Uint32 type, rt::Point at);
    void setActive(bool active);
    void toggleFullscreen();
    void render();
    void updateCursor();
    void quit(const char* why);
    void writeReport();

    NativeOptions options_;
    std::chrono::steady_clock::time_point start_;
    rt::Micros lastWall_ = 0, skipped_ = 0;
    InputTimes inputTimes_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;

    // The host goes last: its game may call the services below on its way out, so the
    // destructor closes it first.
    platform::GameHost host_;
    std::unique_ptr<SdlSound> sound_;
    SdlLinks links_;
    SdlAppLife appLife_;

    std::unique_ptr<DrawListRenderer> drawer_;
    rt::DrawList list_;
    rt::PointerCursor cursor_;
    SDL_Cursor* handCursor_ = nullptr;
    bool pointing_ = false;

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
