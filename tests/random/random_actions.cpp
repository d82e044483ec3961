/*
 * Turns a stream of seeded random numbers into moves written as driver commands. A move is picked
 * by weight, and one that needs a point gets it from pointToTouch, which looks at the stage as it
 * stands and may think again about a way out. All draws come from the one generator, so adding,
 * dropping or reordering a draw changes the moves that follow for a given seed. Nothing here acts
 * on the game; the caller sends the commands.
 */
#include "tests/random/random_actions.h"

#include <cmath>

#include "runtime/element.h"
#include "runtime/input.h"

namespace random_play {

namespace {

constexpr double kBarLeft = 1125;  // the bar's strip runs down the stage's right edge
const rt::Rect kStage{0, 0, rt::Stage::kWidth, rt::Stage::kHeight};
const rt::Rect kRoomArea{0, 0, kBarLeft, rt::Stage::kHeight};
const rt::Rect kBar{kBarLeft, 0, rt::Stage::kWidth - kBarLeft, rt::Stage::kHeight};

// Cuts the fraction off, towards zero.
std::string whole(double v) { return std::to_string(static_cast<long long>(v)); }

// What a press can reach: shown (with every ancestor), answering presses, on the stage.
void collectPressable(rt::Element& e, const rt::Transform& parentToStage, std::vector<rt::Rect>& out) {
    // A hidden element hides its whole subtree, so the walk stops here. Transparency is not asked
    // about: an element with alpha 0 is still collected.
    if (!e.visible()) return;
    rt::Transform toStage = parentToStage.then(e.localTransform());
    // Children are visited even when the parent answers no press, since a plain container may hold
    // buttons.
    for (const auto& child : e.children()) collectPressable(*child, toStage, out);
    if (!e.answersPress()) return;
    rt::Rect area = toStage.apply(e.hitArea());
    double left = std::max(area.x, kStage.x), top = std::max(area.y, kStage.y);
    double right = std::min(area.right(), kStage.right()), bottom = std::min(area.bottom(), kStage.bottom());
    // At least one unit each way, so that a whole-unit point fits: an area from 10.2 to 11.2 still
    // holds 11.
    if (right - left >= 1 && bottom - top >= 1) out.push_back({left, top, right - left, bottom - top});
}

}  // namespace

std::string pointerCommand(const std::string& verb, rt::Point p) { return verb + " " + whole(p.x) + " " + whole(p.y); }

Action RandomActions::next(rt::Stage& stage) {
    // In a hundred moves about 72 are taps, 16 waits, 6 changes of app state, 5 bare pointer moves
    // and 1 the back key.
    uint64_t roll = below(100);
    if (roll < 72) return tap(stage);
    if (roll < 88) return waitAWhile();
    if (roll < 94) return appLife();
    if (roll < 99) return {{pointerCommand("move", pointToTouch(stage))}};
    return {{"key back"}};
}

Action RandomActions::tap(rt::Stage& stage) {
    rt::Point at = pointToTouch(stage);
    Action a{{pointerCommand("down", at)}};
    // About 12 in a hundred presses are held, 10 are dragged, and the rest are released at once
    // where they went down.
    uint64_t kind = below(100);
    if (kind < 12) {
        a.commands.push_back("ticks " + std::to_string(between(2, 90)));  // held a while
    } else if (kind < 22) {
        int moves = between(1, 3);  // dragged somewhere, maybe off what was pressed
        for (int i = 0; i < moves; ++i) {
            // Half the drags jump to a freshly chosen point; the others move at most 60 units each
            // way from the last point, kept on the stage. `at` follows the pointer, so the release
            // below comes where the drag ended.
            at = chance(50) ? pointToTouch(stage) : rt::Point{std::clamp(at.x + between(-60, 60), 0.0, kStage.w),
                                                                std::clamp(at.y + between(-60, 60), 0.0, kStage.h)};
            if (chance(40)) a.commands.push_back("ticks " + std::to_string(between(1, 20)));
            a.commands.push_back(pointerCommand("move", at));
        }
    }
    a.commands.push_back(pointerCommand("up", at));
    return a;
}

Action RandomActions::waitAWhile() {
    uint64_t kind = below(16);
    if (kind < 4) return {{"ticks " + std::to_string(between(1, 12))}};
    if (kind < 12) return {{"wait " + std::to_string(between(1, 400))}};
    if (kind < 15) return {{"wait " + std::to_string(between(1000, 15000))}};
    return {{"wait " + std::to_string(between(30000, 240000))}};  // the player walks away
}

// Half the time the app goes away and comes back within one move. A lone deactivate leaves it in
// the background for the moves that follow, and a lone activate may come when it was never away.
Action RandomActions::appLife() {
    uint64_t kind = below(4);
    if (kind == 0) return {{"deactivate"}};
    if (kind == 1) return {{"activate"}};
    return {{"deactivate", "wait " + std::to_string(between(1, 5000)), "activate"}};
}

namespace {

// How often, in percent, the player thinks better of a tap on a way out: the exit dialog's
// "yes" ends the game (and the run), the options' menu and level select leave the room.
int reluctance(const rt::Element* e) {
    if (!e) return 0;
    if (e->name() == "yes_btn") return 97;
    if (e->name() == "menuBtn" || e->name() == "levelSelectBtn") return 70;
    return 0;
}

}  // namespace

rt::Point RandomActions::pointToTouch(rt::Stage& stage) {
    rt::Point at = anyPoint(stage);
    // At most three second thoughts, then the point stands whatever it hits. The percentage is
    // drawn even when the reluctance is 0, so each point looked at in this loop costs a draw.
    for (int second = 0; second < 3 && chance(reluctance(rt::InputRouter::hitTest(stage.root(), at))); ++second)
        at = anyPoint(stage);
    return at;
}

rt::Point RandomActions::anyPoint(rt::Stage& stage) {
    uint64_t where = below(100);
    rt::Point at;
    // An empty stage falls through to the room area, as `where` is still below 78.
    if (where < 50 && pointOnSomething(stage, at)) return at;
    if (where < 78) return pointIn(kRoomArea);
    if (where < 92) return pointIn(kBar);
    // Anywhere, the stage's very edges included.
    auto edgeOr = [this](double size) { return chance(30) ? (chance(50) ? 0.0 : size) : static_cast<double>(between(0, static_cast<int>(size))); };
    return {edgeOr(kStage.w), edgeOr(kStage.h)};
}

bool RandomActions::pointOnSomething(rt::Stage& stage, rt::Point& at) {
    std::vector<rt::Rect> pressable;
    collectPressable(stage.root(), rt::Transform{}, pressable);
    if (pressable.empty()) return false;
    // Each area is equally likely whatever its size, so a small button is hit as often as a large
    // one.
    at = pointIn(pressable[below(pressable.size())]);
    return true;
}

rt::Point RandomActions::pointIn(const rt::Rect& area) {
    int left = static_cast<int>(std::ceil(area.x)), top = static_cast<int>(std::ceil(area.y));
    // An area from 10 to 12 gives 10 or 11. When rounding leaves right below left, the max below
    // keeps the range from turning negative.
    int right = static_cast<int>(std::floor(area.right())), bottom = static_cast<int>(std::floor(area.bottom()));
    if (right > left) --right;  // inside, not on the far edge
    if (bottom > top) --bottom;
    // Braces evaluate left to right, so x is drawn before y with any compiler and a seed keeps its
    // points.
    return {static_cast<double>(between(left, std::max(left, right))), static_cast<double>(between(top, std::max(top, bottom)))};
}

}  // namespace random_play
