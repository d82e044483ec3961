#pragma once
// randomNumber: random permutations for the puzzles' scrambled starts, drawn from the
// runtime's one random source (seedable, so a driver run with --seed deals the same tiles).
//
// The draw rounds u * (n - 1) to the nearest index, so with n values left the first and the
// last of the pool come up half as often as each value between them. The puzzles' deals
// have always had that skew; it is kept on purpose.
#include <string>
#include <vector>

#include "runtime/random.h"

namespace engine {

class randomNumber {
public:
    // Every integer from first to last once, in random order; empty when last < first.
    static std::vector<int> generateRandom(rt::Random& random, int first, int last);
    // The list's elements in random order; a leading empty text is left out.
    static std::vector<std::string> randomize(rt::Random& random, const std::vector<std::string>& list);
    // The index drawn from a pool of n values for a uniform u in [0, 1).
    static int drawIndex(double u, int n);
};

}  // namespace engine
