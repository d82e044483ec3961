/*
 * Moves the ball one stride per step, sends it back to its start on a touch and reports when the
 * goal is reached. The sensing areas are stored relative to the ball and shifted to its place for
 * each test, so only ball_ changes as it moves.
 */
#include "engine/puzzles/ball_maze.h"

namespace engine {

namespace {
rt::Rect at(const rt::Rect& r, rt::Point p) { return {r.x + p.x, r.y + p.y, r.w, r.h}; }
}  // namespace

BallMazeModel::BallMazeModel(rt::Point start, rt::Rect sensor1, rt::Rect sensor2, std::vector<Obstacle> obstacles, rt::Rect goal,
                             rt::Point stride)
    : start_(start), ball_(start), sensor1_(sensor1), sensor2_(sensor2), obstacles_(std::move(obstacles)), goal_(goal), stride_(stride) {}

rt::Rect BallMazeModel::sensorArea(int which) const { return at(which == 1 ? sensor1_ : sensor2_, ball_); }

bool BallMazeModel::touches(const Obstacle& o) const {
    bool first = sensorArea(1).overlaps(o.area), second = sensorArea(2).overlaps(o.area);
    switch (o.sensor) {
        case Sensor::First: return first;
        case Sensor::Second: return second;
        case Sensor::Either: return first || second;
    }
    return false;
}

bool BallMazeModel::step(Direction d) {
    // Once solved, the ball stays where it is.
    if (solved_) return true;
    switch (d) {
        case Direction::Up: ball_.y -= stride_.y; break;
        case Direction::Right: ball_.x += stride_.x; break;
        case Direction::Down: ball_.y += stride_.y; break;
        case Direction::Left: ball_.x -= stride_.x; break;
    }
    // The loop goes on after a reset, so one step can add more than one to resets_ if the start
    // itself touches a later obstacle.
    for (const Obstacle& o : obstacles_)
        if (touches(o)) {
            ball_ = start_;
            ++resets_;
        }
    solved_ = sensorArea(1).overlaps(goal_) && sensorArea(2).overlaps(goal_);
    return solved_;
}

}  // namespace engine
