#pragma once
#include <cstdint>

namespace rt {

// An outer glow around an element's pictures, as a classic glow filter describes it.
struct Glow {
    uint32_t colour = 0xFFFFFF;  // 0xRRGGBB
    double alpha = 1;
    double blurX = 5;
    double blurY = 5;
    double strength = 4;
    int passes = 4;

    bool operator==(const Glow&) const = default;
};

}  // namespace rt
