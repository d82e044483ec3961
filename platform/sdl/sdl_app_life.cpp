/*
 * Keeps the display awake through SDL and names the processor family, which is fixed at compile
 * time.
 */
#include "platform/sdl/sdl_app_life.h"

#include <SDL2/SDL.h>

namespace native {

std::string processorArchitecture() {
#if defined(__aarch64__) || defined(__arm__) || defined(_M_ARM) || defined(_M_ARM64)
    return "ARM";
#else
    return "x86";
#endif
}

void SdlAppLife::keepAwake() { SDL_DisableScreenSaver(); }

}  // namespace native
