#pragma once
// When a text counts as fitting its box.
//
// The renderer breaks lines at the box width and, when the text still does not fit, makes
// it smaller, down to half its size. A label fits when
// - the renderer's layout fits the box (every line no wider than the box, the lines no
//   taller than it allows),
// - it needed no more shrinking than to three quarters of its authored size (below that
//   the label no longer reads as the size the screen was drawn for), and
// - the ink of its glyphs, as the painter reports it after moving the block into the box
//   where it can, lies wholly inside the box, which is all the painter keeps: nothing is
//   cut off at any edge.
#include <string>

#include "fit/text_fit.h"

namespace l10n_tests {

inline constexpr double kSmallestShareOfSize = 0.75;

// "" when the text fits; otherwise what is wrong, with the measurements.
std::string fitProblem(const TextFit& fit);

}  // namespace l10n_tests
