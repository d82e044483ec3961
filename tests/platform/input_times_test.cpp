// When a pointer event happened, from the X server's stamps: the stamp plus the smallest
// offset to the wall clock seen so far.
#include <gtest/gtest.h>

#include <SDL2/SDL_syswm.h>

#include "platform/sdl/input_times.h"

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Builds X11 messages by hand and feeds them to one InputTimes, whose learnt offset carries over
// from row to row, so the order of the table matters. A message is noted together with the
// wall-clock time at which it was read; then its pointer time is taken and must be gone at the
// second asking. A key message and a null pointer must leave nothing to take.
SDL_SysWMmsg message(int type, Time stampMs) {
    SDL_SysWMmsg m{};
    m.subsystem = SDL_SYSWM_X11;
    m.msg.x11.event.type = type;
    // The event is a union, so the stamp goes into the member for its type. A key's stamp fits
    // through xbutton, whose time field lies where xkey's does.
    if (type == MotionNotify) m.msg.x11.event.xmotion.time = stampMs;
    else m.msg.x11.event.xbutton.time = stampMs;
    return m;
}

TEST(InputTimes, APointerEventHappenedAtItsStampPlusTheSmallestOffsetSeen) {
    native::InputTimes times;
    struct Case {
        int type;
        Time stampMs;
        rt::Micros readAt, happened;  // wall clock, microseconds
        const char* what;
    } cases[] = {
        {ButtonPress, 1000, 5'030'000, 5'030'000, "the first message sets the offset: 4,030 ms"},
        {ButtonRelease, 1100, 5'180'000, 5'130'000, "read 50 ms late, behind a frame"},
        {MotionNotify, 1200, 5'210'000, 5'210'000, "read sooner: the offset shrinks to 4,010 ms"},
        {ButtonPress, 1300, 5'400'000, 5'310'000, "read 90 ms late"},
        {ButtonPress, 10, 20'000'000, 20'000'000, "the server's clock started again: learnt anew"},
    };
    for (const auto& c : cases) {
        SDL_SysWMmsg m = message(c.type, c.stampMs);
        times.note(&m, c.readAt);
        auto happened = times.takePointerTime();
        ASSERT_TRUE(happened) << c.what;
        // Stamp 1,100 ms plus the offset of 4,030 ms gives 5,130 ms; after the third row's 4,010
        // ms, stamp 1,300 gives 5,310 ms.
        EXPECT_EQ(*happened, c.happened) << c.what;
        EXPECT_FALSE(times.takePointerTime()) << "taken once: " << c.what;
    }
    SDL_SysWMmsg key = message(KeyPress, 20);
    times.note(&key, 20'100'000);
    EXPECT_FALSE(times.takePointerTime()) << "a key gives no pointer time";
    times.note(nullptr, 20'200'000);
    EXPECT_FALSE(times.takePointerTime());
}
#endif

}  // namespace
