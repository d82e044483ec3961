// The ball maze bound to its symbol: an arrow panel (`panel`, default "puvp") holding the
// arrows s1..s4 (up, right, down, left) and the ball, whose two sensing areas are its
// children; beside the panel the hazard areas (each counting for one sensing area), the
// walls and the goal. Holding an arrow steers the ball one stride every display tick; a
// touch of a hazard or wall sends it back to its start; both sensing areas on the goal solve
// the maze. One pair of listeners per maze (a tick and a release anywhere): a second finger
// only changes the direction, and both stop at the release, when the maze leaves the display
// and when the game goes to the background.
#include <algorithm>
#include <memory>

#include "engine/puzzles/ball_maze.h"
#include "engine/puzzles/ball_maze_kind.h"
#include "engine/puzzles/puzzle_element.h"
#include "engine/puzzles/puzzle_kind_of.h"
#include "engine/room.h"
#include "runtime/stage.h"

namespace engine {

namespace {

struct Hazard {
    std::string element;
    int sensor = 0;  // 1 or 2: the sensing area it counts for; 0: either
};

struct BallMazeConfig {
    std::string panel = "puvp";
    std::string arrowPrefix = "s";
    std::string ball = "ball";
    std::vector<std::string> sensors{"hit1", "hit2"};
    std::vector<Hazard> hazards;  // tested first, in order
    std::vector<std::string> walls;
    std::string goal = "ed";
    double stride = 10;
    std::optional<rt::Point> start;  // in the panel's units; default: where the ball is authored
};

BallMazeConfig readConfig(JsonEntry& e) {
    BallMazeConfig c;
    c.panel = e.text("panel", c.panel);
    c.arrowPrefix = e.text("arrowPrefix", c.arrowPrefix);
    c.ball = e.text("ball", c.ball);
    if (e.has("sensors")) c.sensors = e.names("sensors");
    if (c.sensors.size() != 2) e.problemAt("sensors", "the ball has two sensing areas");
    e.each("hazards", [&](JsonEntry& h) {
        Hazard hz{h.text("element"), h.integer("sensor", 0)};
        if (hz.element.empty() || hz.sensor < 0 || hz.sensor > 2) h.problem("a hazard needs its element and the sensing area 1, 2 (or 0: either)");
        c.hazards.push_back(hz);
    });
    c.walls = e.names("walls");
    c.goal = e.text("goal", c.goal);
    c.stride = e.number("stride", c.stride);
    if (c.stride <= 0) e.problemAt("stride", "must be above 0");
    c.start = e.point("start");
    if (c.sensors.size() != 2) c.sensors = {"hit1", "hit2"};
    return c;
}

void checkSymbol(const BallMazeConfig& c, const rt::SymbolDef& symbol, const rt::Library& library, const PuzzleProblem& problem) {
    requirePart(symbol, library, c.panel, 1, "arrow panel", problem);
    for (int k = 1; k <= 4; ++k) requirePart(symbol, library, c.panel + "." + c.arrowPrefix + std::to_string(k), 1, "arrow", problem);
    requirePart(symbol, library, c.panel + "." + c.ball, 1, "ball", problem);
    for (const auto& s : c.sensors) requirePart(symbol, library, c.panel + "." + c.ball + "." + s, 1, "sensing area", problem);
    for (const auto& h : c.hazards) requirePart(symbol, library, h.element, 1, "hazard", problem);
    for (const auto& w : c.walls) requirePart(symbol, library, w, 1, "wall", problem);
    requirePart(symbol, library, c.goal, 1, "goal", problem);
}

std::vector<std::string> pressable(const BallMazeConfig& c) {
    std::vector<std::string> parts;
    for (int k = 1; k <= 4; ++k) parts.push_back(c.panel + "." + c.arrowPrefix + std::to_string(k));
    return parts;
}

rt::Rect areaIn(const rt::Transform& frame, const rt::Element& e) { return frame.then(e.localTransform()).apply(e.hitArea()); }

// The stage listeners of one hold of an arrow: the display tick that moves the ball, the
// release anywhere and the game going to the background that end the hold.
struct Steering {
    explicit Steering(rt::Stage& s) : stage(s) {}
    void stop() {
        if (tick) stage.removeTickListener(tick);
        if (release) stage.removePointerListener(release);
        if (background) stage.removeAppListener(background);
        tick = release = background = 0;
    }
    rt::Stage& stage;
    rt::ListenerId tick = 0, release = 0, background = 0;
};

class BallMazeElement : public PuzzleElement {
public:
    BallMazeElement(rt::Stage& stage, const rt::SymbolDef& symbol, std::string name, PuzzleDef puzzle, BallMazeConfig config)
        : PuzzleElement(stage, symbol, std::move(name), std::move(puzzle)), config_(std::move(config)) {}

    void init() override {
        buildModel();
        stage().after(0, [weak = weak_from_this()] {
            if (auto self = weak.lock()) static_cast<BallMazeElement&>(*self).arm(true);
        });
    }

    const BallMazeModel* model() const { return model_ ? &*model_ : nullptr; }

private:
    rt::Element* panel() const { return child(config_.panel); }
    rt::Element* ball() const { return panel() ? panel()->child(config_.ball) : nullptr; }
    rt::Element* arrow(int k) const { return panel() ? panel()->child(config_.arrowPrefix + std::to_string(k)) : nullptr; }

    // Everything in the maze element's own units, where the walls and the panel lie.
    void buildModel() {
        rt::Element* p = panel();
        rt::Element* b = ball();
        if (!p || !b) return;
        rt::Transform panelT = p->localTransform();
        rt::Point start = config_.start.value_or(rt::Point{b->x(), b->y()});
        rt::Point at = panelT.apply(rt::Point{b->x(), b->y()});
        rt::Point startAt = panelT.apply(start);
        rt::Rect sensors[2];
        for (int i = 0; i < 2; ++i)
            if (rt::Element* s = b->child(config_.sensors[static_cast<std::size_t>(i)])) {
                rt::Rect r = areaIn(panelT.then(b->localTransform()), *s);
                sensors[i] = {r.x - at.x, r.y - at.y, r.w, r.h};
            }
        std::vector<BallMazeModel::Obstacle> obstacles;
        for (const Hazard& h : config_.hazards)
            if (rt::Element* e = Room::inside(*this, h.element))
                obstacles.push_back({areaIn({}, *e), h.sensor == 1   ? BallMazeModel::Sensor::First
                                                     : h.sensor == 2 ? BallMazeModel::Sensor::Second
                                                                     : BallMazeModel::Sensor::Either});
        for (const auto& w : config_.walls)
            if (rt::Element* e = Room::inside(*this, w)) obstacles.push_back({areaIn({}, *e), BallMazeModel::Sensor::Either});
        rt::Element* goal = Room::inside(*this, config_.goal);
        model_.emplace(startAt, sensors[0], sensors[1], std::move(obstacles), goal ? areaIn({}, *goal) : rt::Rect{},
                       rt::Point{config_.stride * panelT.sx, config_.stride * panelT.sy});
        // The ball stands where the model has it: at its start.
        showBall();
    }

    void showBall() {
        rt::Element* p = panel();
        rt::Element* b = ball();
        if (!p || !b || !model_) return;
        rt::Transform t = p->localTransform();
        rt::Point m = model_->ball();
        b->setPosition((m.x - t.tx) / t.sx, (m.y - t.ty) / t.sy);
    }

    void arm(bool responding) {
        if (responding && (solved() || !armAllowed())) return;
        for (int k = 1; k <= 4; ++k)
            if (rt::Element* a = arrow(k)) {
                if (responding)
                    a->onPress([k](rt::Element& e) {
                        for (rt::Element* up = e.parent(); up; up = up->parent())
                            if (auto* maze = dynamic_cast<BallMazeElement*>(up)) return maze->hold(k);
                    });
                else
                    a->onPress(nullptr);
            }
    }

    void hold(int k) {
        if (solved() || !model_) return;
        direction_ = static_cast<BallMazeModel::Direction>(k);
        if (steering_) return;  // one pair of listeners: a second finger only turns the ball
        steering_ = std::make_shared<Steering>(stage());
        std::weak_ptr<rt::Element> weak = weak_from_this();
        auto maze = [weak]() -> BallMazeElement* {
            auto e = weak.lock();
            return e ? static_cast<BallMazeElement*>(e.get()) : nullptr;
        };
        // The listeners hold the maze weakly and their own ids strongly: a maze that was
        // thrown away while a finger was down takes them off the stage at the next tick.
        std::shared_ptr<Steering> own = steering_;
        own->tick = stage().onTick([maze, own] {
            if (BallMazeElement* m = maze()) m->tick();
            else
                own->stop();
        });
        own->release = stage().onAnyRelease([maze, own](rt::Point) {
            if (BallMazeElement* m = maze()) m->letGo();
            else
                own->stop();
        });
        own->background = stage().onDeactivate([maze, own] {
            if (BallMazeElement* m = maze()) m->letGo();
            else
                own->stop();
        });
    }

    void letGo() {
        if (!steering_) return;
        steering_->stop();
        steering_.reset();
    }

    void tick() {
        if (!onStage()) {  // the maze left the display while a finger was down
            letGo();
            return;
        }
        bool done = model_->step(direction_);
        showBall();
        if (done && needsMet()) {
            letGo();
            arm(false);
            solve();
        }
    }

    BallMazeConfig config_;
    std::optional<BallMazeModel> model_;
    BallMazeModel::Direction direction_ = BallMazeModel::Direction::Up;
    std::shared_ptr<Steering> steering_;  // while a finger steers the ball
};

}  // namespace

const BallMazeModel* ballMazeModelOf(const rt::Element& maze) {
    auto* e = dynamic_cast<const BallMazeElement*>(&maze);
    return e ? e->model() : nullptr;
}

std::unique_ptr<PuzzleKind> makeBallMazeKind() {
    return std::make_unique<PuzzleKindOf<BallMazeConfig, BallMazeElement>>(readConfig, checkSymbol, pressable);
}

}  // namespace engine
