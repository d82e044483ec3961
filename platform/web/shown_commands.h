#pragma once
// Which commands of a draw list show on the canvas: those that land on the stage at all
// and are not hidden under opaque pictures drawn after them. The level select's strip of
// tiles and the parked panels lie mostly off the stage, and the playing screen's background
// lies under the room's views and the bar: none of them needs painting, or a bitmap.
#include <functional>
#include <vector>

#include "runtime/draw_list.h"

namespace platform {

// `opaque` says whether a picture covers its whole rectangle (its bitmap has no
// transparent pixel); it is asked only for pictures drawn at full opacity.
std::vector<bool> shownCommands(const rt::DrawList& list, const std::function<bool(const rt::DrawCommand&)>& opaque);

// Whether `area` lies entirely inside the union of `covers`.
bool coveredBy(const rt::Rect& area, const std::vector<rt::Rect>& covers, std::size_t from = 0);

}  // namespace platform
