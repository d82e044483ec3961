#pragma once
// The ball maze's rules, in one coordinate frame: the ball's position and its two sensing
// areas (rectangles relative to the ball), walls and hazard areas (rectangles), a goal. Each
// step moves the ball one stride in the held direction; then, in order, each touch that a
// hazard or wall test finds puts the ball back to its start (the next test sees the new
// place); then the maze is solved when both sensing areas overlap the goal.
#include <vector>

#include "runtime/geometry.h"

namespace engine {

class BallMazeModel {
public:
    enum class Direction { Up = 1, Right = 2, Down = 3, Left = 4 };
    enum class Sensor { First, Second, Either };

    struct Obstacle {
        rt::Rect area;
        Sensor sensor = Sensor::Either;  // which sensing area a touch counts for
    };

    // stride: how far one step moves the ball, across (x) and up or down (y).
    BallMazeModel(rt::Point start, rt::Rect sensor1, rt::Rect sensor2, std::vector<Obstacle> obstacles, rt::Rect goal,
                  rt::Point stride);

    rt::Point ball() const { return ball_; }
    rt::Point start() const { return start_; }
    // One step; true when it ended at the goal.
    bool step(Direction d);
    bool solved() const { return solved_; }
    int resets() const { return resets_; }
    // The sensing areas where the ball is now.
    rt::Rect sensorArea(int which) const;

private:
    bool touches(const Obstacle& o) const;

    rt::Point start_, ball_;
    rt::Rect sensor1_, sensor2_;
    std::vector<Obstacle> obstacles_;
    rt::Rect goal_;
    rt::Point stride_;
    bool solved_ = false;
    int resets_ = 0;
};

}  // namespace engine
