#pragma once
// What a finger can press on a phone held sideways. Phone guidelines ask for 48 CSS pixels;
// on an 844 x 390 screen the stage (1200 x 700, stretched over it) gives that in 68.2 x 86.2
// units. The room files' checks and the asset validator measure what code arms against it.
#include <optional>
#include <string>
#include <vector>

#include "runtime/library.h"

namespace rt {

constexpr double kFingerWidth = 48.0 * 1200 / 844;
constexpr double kFingerHeight = 48.0 * 700 / 390;

// What is wrong with a hit area of this size on the stage ("takes touches in 60 x 40 units;
// a finger needs 68 x 86 (give it a larger hit area)"), or nothing when a finger fits. Half
// a unit of rounding is forgiven.
std::optional<std::string> tooSmallForAFinger(double width, double height);

// The area an element of this symbol takes input in, in its own units, as made: the
// authored hit rectangle, else what its first state draws with the children it is made with.
Rect madeHitArea(const Library& library, const SymbolDef& symbol);

// Every element the requirements name as pressable ("pressable": child paths of a symbol
// that is placed on the stage at scale 1) whose hit area on the stage a finger cannot
// press; each placement of a name counts.
std::vector<AssetProblem> pressableTooSmall(const Library& library);

class Element;

// What a finger can press on the display as it is: each shown element that answers presses
// and lies on the stage, with how wide and how high the part is, through the middle of its
// hit area on the stage, where a press reaches this element (and not one above it). Zero
// when its middle is covered.
struct PressableReach {
    Element* element = nullptr;
    Rect area;  // its hit area on the stage, cut to the stage
    double width = 0, height = 0;
};
std::vector<PressableReach> pressablesShown(Element& root);

}  // namespace rt
