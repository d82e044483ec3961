// From window and touch positions to stage units, and the back key.
#include <gtest/gtest.h>

#include "platform/sdl/input_mapping.h"

namespace {

// Each axis scales by its own ratio, x * 1200 / w and y * 700 / h. In the 800 x 800 window, 400
// becomes 600 across but 350 down.
TEST(InputMapping, TheStageCoversTheWindowWithEachAxisStretchedOnItsOwn) {
    struct Case {
        double x, y;
        int w, h;
        double stageX, stageY;
    } cases[] = {
        {600, 350, 1200, 700, 600, 350},  // authored size
        {0, 0, 800, 800, 0, 0},
        {400, 400, 800, 800, 600, 350},   // square window: x and y stretch differently
        {1920, 1080, 1920, 1080, 1200, 700},
        {960, 270, 1920, 1080, 600, 175},
        {300, 175, 600, 350, 600, 350},   // half size
    };
    for (const auto& c : cases) {
        rt::Point p = native::windowToStage(c.x, c.y, c.w, c.h);
        EXPECT_DOUBLE_EQ(p.x, c.stageX) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(p.y, c.stageY) << c.w << "x" << c.h;
    }
    // Touch positions are fractions of the window, so no window size is passed: 0.25 * 1200 is 300
    // and 0.5 * 700 is 350.
    rt::Point t = native::touchToStage(0.25, 0.5);
    EXPECT_DOUBLE_EQ(t.x, 300);
    EXPECT_DOUBLE_EQ(t.y, 350);
}

TEST(InputMapping, EscapeBackspaceAndTheAndroidBackKeyAreTheBackKey) {
    for (SDL_Scancode back : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK}) {
        auto key = native::stageKey(back);
        // Stops before the dereference below, which needs a value.
        ASSERT_TRUE(key.has_value()) << SDL_GetScancodeName(back);
        EXPECT_EQ(*key, rt::Key::Back);
    }
    // Other keys must give an empty result and not some default key; Delete is included as the
    // near relative of Backspace.
    for (SDL_Scancode other : {SDL_SCANCODE_RETURN, SDL_SCANCODE_SPACE, SDL_SCANCODE_F11, SDL_SCANCODE_DELETE, SDL_SCANCODE_A})
        EXPECT_FALSE(native::stageKey(other).has_value()) << SDL_GetScancodeName(other);
}

}  // namespace
