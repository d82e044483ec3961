#pragma once
// When a pointer event happened. A game busy drawing a frame reads its input only after it,
// and an event handled as if it happened then comes late by the frame: a hold (an arrow that
// steers a ball a stride every display tick) would count the frame's delay as held. The X11
// display server stamps each event with its own milliseconds; the offset to the game's wall
// clock is the smallest seen (the event read soonest after it happened), so an event's time
// on the wall clock is its stamp plus that offset. Other display systems give no stamps: their
// events happen when they are read.
#include <SDL2/SDL.h>

#include <optional>

#include "runtime/clock.h"

namespace native {

class InputTimes {
public:
    // Asks SDL for the display system's messages, which carry the stamps.
    static void enable();
    // Notes one display system message (an SDL_SYSWMEVENT), read at `wallNow`.
    void note(const SDL_SysWMmsg* message, rt::Micros wallNow);
    // The wall-clock time the pointer event now being handled happened, when its message
    // came just before it; each is taken once.
    std::optional<rt::Micros> takePointerTime();

private:
    std::optional<rt::Micros> offset_;   // wall clock minus the server's stamps
    std::optional<rt::Micros> pointer_;  // the last pointer message's time, not yet taken
};

}  // namespace native
