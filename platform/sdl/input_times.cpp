#include "platform/sdl/input_times.h"

#include <SDL2/SDL_syswm.h>

namespace native {

namespace {
// A stamp this far from the offset seen so far means the server's clock started again (or
// wrapped after 49 days): the offset is learnt anew.
constexpr rt::Micros kNewClock = 5'000'000;
}  // namespace

void InputTimes::enable() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void InputTimes::note(const SDL_SysWMmsg* message, rt::Micros wallNow) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!message || message->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = message->msg.x11.event;
    Time stamp = 0;
    switch (x.type) {
        case ButtonPress:
        case ButtonRelease: stamp = x.xbutton.time; break;
        case MotionNotify: stamp = x.xmotion.time; break;
        default: return;
    }
    rt::Micros server = static_cast<rt::Micros>(stamp) * 1000;
    rt::Micros offset = wallNow - server;
    if (!offset_ || offset < *offset_ || offset - *offset_ > kNewClock) offset_ = offset;
    pointer_ = server + *offset_;
#else
    (void)message;
    (void)wallNow;
#endif
}

std::optional<rt::Micros> InputTimes::takePointerTime() {
    auto time = pointer_;
    pointer_.reset();
    return time;
}

}  // namespace native
