#pragma once
#include <cstdint>
#include <random>

namespace rt {

// The game's one source of chance: uniform reals in [0, 1). Seedable so that
// tests and the driver can replay a run.
class Random {
public:
    explicit Random(uint64_t seed = std::random_device{}()) : engine_(seed) {}
    void seed(uint64_t seed) { engine_.seed(seed); }
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

}  // namespace rt
