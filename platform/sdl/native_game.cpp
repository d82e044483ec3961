/*
 * Runs the game in an SDL window. The constructor loads the assets, starts the display and hands
 * the host its services before it starts the game; run() then loops until quit() has recorded a
 * reason. Each round brings the stage's clock up to the game's time, presents a frame if something
 * changed, and sleeps until the next due moment or an event. An event first advances the stage to
 * the time it happened, so timed work and input keep their order. Game time is the steady clock
 * less skipped_, which the event stamps must be corrected by as well.
 */
#include "platform/sdl/native_game.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "platform/common/asset_loading.h"
#include "platform/sdl/input_mapping.h"
#include "platform/sdl/user_data_folder.h"

namespace native {

namespace {
// A folder given in the options wins over the user's data folder; having neither is an error.
std::string storeFolder(const platform::GameOptions& o) {
    if (!o.storeDir.empty()) return o.storeDir;
    std::string folder = userDataFolder();
    if (folder.empty()) throw std::runtime_error(std::string("no folder for the game's records: ") + SDL_GetError());
    return folder;
}

// SDL opens its offscreen video driver when it finds no display, and the game would run
// unseen: that is an error unless the driver was asked for by name (the tests do).
void requireRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return;
    // The hint also reflects SDL_VIDEODRIVER and may list several drivers, so finding the name
    // within it is enough: "x11,offscreen" accepts offscreen.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && std::strstr(asked, driver)) return;
    throw NoDisplay("there is no display to open the game's window on; "
                    "on a machine without one, play it in a browser: ./play --web");
}

// Standard error goes nowhere while this lives.
class QuietStandardError {
public:
    // Descriptor 2 is redirected rather than a C++ stream, because the libraries write to it
    // directly. If it could not be duplicated it is left alone, as there would be no way back.
    QuietStandardError() : saved_(::dup(2)) {
        int nowhere = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && nowhere >= 0) ::dup2(nowhere, 2);
        // Descriptor 2 now holds /dev/null open by itself, so this one is no longer needed.
        if (nowhere >= 0) ::close(nowhere);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

// The most memory the process has held at once (Linux: VmHWM), or nothing where unknown.
std::optional<long> peakMemoryKilobytes() {
    // The number follows the six characters of the label; strtol skips the blanks before it and
    // stops at the unit, so "VmHWM:   5120 kB" gives 5120.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return std::nullopt;
}

// The stage's size, or smaller with the same shape when the screen is smaller.
void defaultWindowSize(int& w, int& h) {
    w = static_cast<int>(rt::Stage::kWidth);
    h = static_cast<int>(rt::Stage::kHeight);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // One factor for both axes keeps the shape, and 1.0 caps it so the window never grows. With
    // 600 usable units of height as the tighter limit, the window becomes about 570 high.
    double fit = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.95 / h});
    w = static_cast<int>(w * fit);
    h = static_cast<int>(h * fit);
}
}  // namespace

NativeGame::NativeGame(NativeOptions options)
    : options_(std::move(options)),
      start_(std::chrono::steady_clock::now()),
      // The game's assets first: a broken set stops start-up before any window opens.
      host_(options_.game, platform::loadAssets(options_.game.assetsDir), platform::CallLog::Keeping::None),
      appLife_([this] { quit("game"); }) {
    // The stores must be in place before host_.start(), since the game may read its records as it
    // starts.
    host_.useStores(platform::storesIn(storeFolder(options_.game)));
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // Drawn in software, the window's pixels go straight to it: SDL would otherwise load a
    // whole OpenGL driver (tens of megabytes) just to show them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int started = 0;
    {
        // SDL tries one kind of display after the other, and the libraries of those that
        // are not there say so on standard error; what matters comes back from SDL.
        QuietStandardError quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
    try {
        requireRealDisplay();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the subsystems started
        // above are stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    SDL_DisableScreenSaver();
    InputTimes::enable();

    sound_ = std::make_unique<SdlSound>(options_.game.assetsDir + "/sound");
    // The services are raw pointers to members of this object, which therefore have to outlive the
    // host's use of them; the destructor sees to that by closing the host first.
    rt::Services& services = host_.services();
    services.sound = sound_.get();
    services.links = &links_;
    services.app = &appLife_;

    int w = options_.width, h = options_.height;
    if (w <= 0 || h <= 0) defaultWindowSize(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    // A hardware renderer that waits for the display's refresh is preferred; the software one is
    // tried only if that fails.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, options_.game.assetsDir);
    handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

    // The language given on the command line replaces the game's own choice; without one, nothing
    // is set.
    host_.start([this] {
        if (!options_.language.empty()) host_.stage().setLanguage(options_.language);
    });
}

// The order matters: the game closes while its services still exist, the drawer lets go of its
// textures before their renderer is destroyed, and the renderer goes before its window.
NativeGame::~NativeGame() {
    host_.close();
    drawer_.reset();
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    sound_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

rt::Micros NativeGame::wallClock() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

// Returns the game's time and takes any standstill out of it. If the wall clock jumps from 10 s to
// 70 s between two calls, 58 s are added to skipped_ and the game moves from 10 s to 12 s. Every
// call moves lastWall_, so the limit applies to the gap since the last call, not to a whole round
// of the loop.
rt::Micros NativeGame::elapsed() {
    rt::Micros wall = wallClock();
    if (wall - lastWall_ > kLongestStep) skipped_ += wall - lastWall_ - kLongestStep;
    lastWall_ = wall;
    return wall - skipped_;
}

// The first reason stands: later calls change nothing, so the report names what really ended the
// game.
void NativeGame::quit(const char* why) {
    if (quitting_) return;
    quitting_ = true;
    endedBy_ = why;
}

void NativeGame::run() {
    while (!quitting_) {
        catchUp();
        // Advancing the clock may have made the game exit, so this is checked before anything is
        // drawn.
        if (host_.app().exited()) quit("game");
        if (options_.exitAfterMs && elapsed() >= static_cast<rt::Micros>(*options_.exitAfterMs * 1000)) quit("timer");
        if (quitting_) break;
        bool hidden = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        // A hidden window is not drawn, but the clock above keeps advancing. The pending change
        // stays visible as a differing revision or a set repaint_.
        if (!hidden && (repaint_ || host_.stage().revision() != drawnRevision_)) render();  // restoring repaints
        updateCursor();

        rt::Micros now = elapsed();
        rt::Micros next = host_.stage().clock().nextDue();
        // A negative due time means nothing is scheduled; the loop then wakes after a second.
        // Something already overdue gives a wait of zero.
        rt::Micros wait = next < 0 ? 1000000 : std::max<rt::Micros>(0, next - now);
        if (options_.exitAfterMs)
            wait = std::min(wait, std::max<rt::Micros>(0, static_cast<rt::Micros>(*options_.exitAfterMs * 1000) - now));
        SDL_Event e;
        // Rounded up to whole milliseconds: 16,667 microseconds wait 17 ms. Rounding down would
        // wake too early and spin with zero waits until the moment came. The events that queued up
        // meanwhile are then handled before the next frame.
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<rt::Micros>((wait + 999) / 1000, 1000)))) {
            handle(e);
            while (!quitting_ && SDL_PollEvent(&e)) handle(e);
        }
    }
    sound_->stopAll();
    writeReport();
}

void NativeGame::render() {
    auto began = std::chrono::steady_clock::now();
    rt::buildDrawList(host_.stage(), list_);
    drawer_->draw(list_, host_.stage().language());
    SDL_RenderPresent(renderer_);
    // Includes the time spent in SDL_RenderPresent, which may wait for the display's refresh.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    renderMsTotal_ += ms;
    renderMsMost_ = std::max(renderMsMost_, ms);
    presentTimes_.push_back(static_cast<double>(elapsed()) / 1000.0);
    // The revision is the one the list was built from, so a change made after that still causes
    // another frame.
    drawnRevision_ = list_.revision;
    repaint_ = false;
    auto screen = host_.app().inspect("screen");
    // Only a change from the last entry is recorded: screens A, A, B, A are kept as A, B, A.
    if (screen && (screens_.empty() || screens_.back() != *screen)) screens_.push_back(*screen);
}

void NativeGame::updateCursor() {
    auto pointing = cursor_.update(host_.stage());
    // An empty answer leaves the cursor and pointing_ as they are.
    if (!pointing || !handCursor_) return;
    SDL_SetCursor(*pointing ? handCursor_ : SDL_GetDefaultCursor());
    pointing_ = *pointing;
}

void NativeGame::setActive(bool active) {
    // Losing the focus and entering the background can both report the same change; the stage is
    // told once.
    if (active == active_) return;
    active_ = active;
    if (active) host_.stage().activate();
    else host_.stage().deactivate();
}

bool NativeGame::fullscreen() const {
    // SDL's desktop fullscreen flag consists of several bits, one shared with ordinary fullscreen,
    // so all of them are compared.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void NativeGame::toggleFullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    repaint_ = true;
}

void NativeGame::pointer(Uint32 type, rt::Point at) {
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) host_.stage().pointerDown(at.x, at.y);
    else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) host_.stage().pointerUp(at.x, at.y);
    else host_.stage().pointerMove(at.x, at.y);
}

void NativeGame::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true); break;
        // In these cases the window's pixels may be lost or the wrong size although the stage's
        // revision is unchanged, so a repaint is forced.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: repaint_ = true; break;
        default: break;
    }
}

rt::Micros NativeGame::happenedAt(const SDL_Event& e) {
    rt::Micros now = elapsed();
    bool pointer = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION;
    // The stamp is taken for mouse events only; another event in between must not use it up.
    std::optional<rt::Micros> stamped = pointer ? inputTimes_.takePointerTime() : std::nullopt;
    if (!stamped) return now;
    // Never before what the game has already shown, never after now.
    return std::clamp(*stamped - skipped_, std::min(host_.stage().clock().now(), now), now);
}

void NativeGame::handle(const SDL_Event& e) {
    if (e.type == SDL_SYSWMEVENT) {
        // Noted with the unreduced wall clock, because a change in skipped_ would otherwise shift
        // the learnt offset. This message comes before the pointer event it describes and does not
        // advance the stage itself.
        inputTimes_.note(e.syswm.msg, wallClock());
        return;
    }
    // The event happens when it happened, after everything that was due before it.
    host_.stage().advanceTo(happenedAt(e));
    switch (e.type) {
        case SDL_QUIT: quit("window"); break;
        case SDL_WINDOWEVENT: handleWindow(e.window); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: setActive(false); break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        case SDL_KEYDOWN:
            // A held key counts once; its automatic repeats are dropped.
            if (e.key.repeat) break;
            if (e.key.keysym.scancode == SDL_SCANCODE_F11) toggleFullscreen();
            else if (auto key = stageKey(e.key.keysym.scancode); key && !host_.stage().keyDown(*key)) quit("back key");
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also makes mouse events out of touches. The finger cases below handle those, so
            // letting them through here would deliver each touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            [[fallthrough]];
        case SDL_MOUSEMOTION: {
            if (e.type == SDL_MOUSEMOTION && e.motion.which == SDL_TOUCH_MOUSEID) break;
            int w = 0, h = 0;
            // Mouse positions are in window units, not in the pixels of a high-density display, so
            // the window's size is the right divisor.
            SDL_GetWindowSize(window_, &w, &h);
            int x = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x, y = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
            pointer(e.type, windowToStage(x, y, w, h));
            break;
        }
        case SDL_FINGERDOWN:
            if (finger_) break;  // one pointer: the first finger down
            finger_ = e.tfinger.fingerId;
            pointer(e.type, touchToStage(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Other fingers are ignored until the tracked one lifts; its release is delivered
            // before finger_ is cleared for the next touch.
            if (!finger_ || *finger_ != e.tfinger.fingerId) break;
            pointer(e.type, touchToStage(e.tfinger.x, e.tfinger.y));
            if (e.type == SDL_FINGERUP) finger_.reset();
            break;
        default: break;
    }
    // Checked after each event, so that run() stops emptying the queue once the game has exited.
    if (host_.app().exited()) quit("game");
}

void NativeGame::writeReport() {
    if (options_.reportFile.empty()) return;
    nlohmann::json report;
    report["endedBy"] = endedBy_;
    report["endedAtMs"] = static_cast<double>(elapsed()) / 1000.0;
    report["presents"] = presentTimes_.size();
    report["presentTimesMs"] = presentTimes_;
    // Without a presented frame the mean is 0 rather than a division by zero.
    report["renderMs"] = {{"mean", presentTimes_.empty() ? 0.0 : renderMsTotal_ / static_cast<double>(presentTimes_.size())},
                          {"most", renderMsMost_}};
    report["revision"] = host_.stage().revision();
    auto screen = host_.app().inspect("screen");
    // JSON null stands for a game that reports no screen.
    report["screen"] = screen ? *screen : nlohmann::json();
    report["screens"] = screens_;
    rt::Point pointer = host_.stage().input().pointer();
    report["pointer"] = {pointer.x, pointer.y};
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    report["window"] = {w, h};
    report["output"] = {pw, ph};
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) report["renderer"] = info.name;
    report["sound"] = sound_->available();
    report["pointing"] = pointing_;
    if (auto peak = peakMemoryKilobytes()) report["peakMemoryKB"] = *peak;
    report["textures"] = {{"pictureBytes", drawer_->textures().bytes()},
                          {"pictures", drawer_->textures().size()},
                          {"textBytes", drawer_->texts().bytes()},
                          {"atlasPages", drawer_->atlas().pages()}};
    std::ofstream(options_.reportFile) << report.dump(2) << "\n";
}

}  // namespace native
