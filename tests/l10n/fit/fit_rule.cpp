/*
 * Puts the verdict on a measured text into words: layout, shrinking and ink are tested in that
 * order, and only the first failure is named, followed by the measurements in brackets.
 */
#include "fit/fit_rule.h"

#include <cstdio>

namespace l10n_tests {

std::string fitProblem(const TextFit& fit) {
    char what[320];
    std::snprintf(what, sizeof what,
                  "box %d x %d at size %d; one line at that size is %d wide; drawn at size %d in %zu line(s) of %d, widest %d, "
                  "ink x %d..%d y %d..%d",
                  fit.boxWidth, fit.boxHeight, fit.authoredPixels, fit.naturalWidth, fit.layout.pixels, fit.layout.lines.size(),
                  fit.layout.lineHeight, fit.widestLine(), fit.ink.left, fit.ink.right, fit.ink.top, fit.ink.bottom);
    std::string problem;
    // The size limit itself passes: at an authored 40 pixels, 30 is accepted and 29 is not.
    if (!fit.layout.fits) problem = "does not fit even at half its size";
    else if (fit.layout.pixels < kSmallestShareOfSize * fit.authoredPixels) problem = "fits only when shrunk below three quarters of its size";
    else if (!fit.inkInsideBox()) problem = "is cut off by its box";
    return problem.empty() ? problem : problem + " (" + what + ")";
}

}  // namespace l10n_tests
