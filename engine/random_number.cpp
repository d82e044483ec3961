/*
 * Builds permutations by emptying a pool: generateRandom lists the range, drawIndex turns each
 * uniform number into a pool position, and randomize uses the resulting integers as positions in
 * its list.
 */
#include "engine/random_number.h"

#include <cmath>

namespace engine {

// With n = 4, u = 0.5 gives floor(2.0) = 2; u below 1 keeps the result at most n - 1.
int randomNumber::drawIndex(double u, int n) {
    // Nearest integer, a half rounded up.
    return static_cast<int>(std::floor(u * static_cast<double>(n - 1) + 0.5));
}

std::vector<int> randomNumber::generateRandom(rt::Random& random, int first, int last) {
    std::vector<int> result;
    if (last < first) return result;
    std::vector<int> pool;
    for (int v = first; v <= last; ++v) pool.push_back(v);
    result.reserve(pool.size());
    while (!pool.empty()) {
        int i = drawIndex(random.uniform(), static_cast<int>(pool.size()));
        result.push_back(pool[static_cast<std::size_t>(i)]);
        pool.erase(pool.begin() + i);
    }
    return result;
}

std::vector<std::string> randomNumber::randomize(rt::Random& random, const std::vector<std::string>& list) {
    // An empty list gives the range 0 to -1, hence no draws.
    int start = !list.empty() && list.front().empty() ? 1 : 0;
    std::vector<std::string> out;
    for (int i : generateRandom(random, start, static_cast<int>(list.size()) - 1)) out.push_back(list[static_cast<std::size_t>(i)]);
    return out;
}

}  // namespace engine
