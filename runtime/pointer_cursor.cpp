/*
 * Hit-tests the display at the input router's pointer and compares the answer with the look last
 * reported.
 */
#include "runtime/pointer_cursor.h"

#include "runtime/stage.h"

namespace rt {

std::optional<bool> PointerCursor::update(Stage& stage) {
    Element* under = InputRouter::hitTest(stage.root(), stage.input().pointer());
    bool pointing = under && under->answersPress();
    if (pointing == pointing_) return std::nullopt;
    pointing_ = pointing;
    return pointing;
}

}  // namespace rt
