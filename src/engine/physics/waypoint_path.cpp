/*
 * Turns a list of points into a line measured in world units, and moves nodes along it. A path
 * builds its corners once, on creation; length and PointAt convert them to world space at each
 * call, so a moving node takes its path along. A follower adds to `travelled` each update, handles
 * the ends, and has Place turn the distance into a position.
 */
#include "engine/physics/waypoint_path.h"

#include "engine/scene/fields.h"
#include "engine/scene/roster.h"

#include <glm/gtx/spline.hpp>

namespace Engine {

namespace {

constexpr int linesPerCurve = 12;

// Each stretch between two points becomes 12 lines, so 3 points give 25 corners, the last point
// being added at the end. The outermost points serve as their own missing neighbours. `points`
// must not be empty, or `last` would wrap around.
std::vector<Vec2> CurveThrough(const std::vector<Vec2>& points) {
    std::vector<Vec2> curve;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i)
        for (int line = 0; line < linesPerCurve; ++line)
            curve.push_back(glm::catmullRom(points[i > 0 ? i - 1 : 0], points[i], points[i + 1],
                                            points[std::min(i + 2, last)], static_cast<float>(line) / linesPerCurve));
    curve.push_back(points.back());
    return curve;
}

}

Ref<WaypointPath> WaypointPath::Find(std::string_view name) {
    for (WaypointPath* path : Roster<WaypointPath>::all())
        if (path->node().name == name) return path;
    return nullptr;
}

float WaypointPath::length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(cornerInWorld(i - 1), cornerInWorld(i));
    return length;
}

// Uses up the distance line by line: along (0, 0), (3, 0), (3, 4), a distance of 5 spends 3 on the
// first line and ends at (3, 2). Zero or less gives the first corner, and a path without corners
// gives its node's position.
Vec2 WaypointPath::PointAt(float distance) const {
    Vec2 point = corners.empty() ? Vec2(node().position()) : cornerInWorld(0);
    for (std::size_t i = 1; i < corners.size() && distance > 0; ++i) {
        const Vec2 next = cornerInWorld(i);
        const float line = glm::distance(point, next);
        point = MoveTowards(point, next, distance);
        distance -= line;
    }
    return point;
}

void WaypointPath::Describe(Fields& field) {
    field("points", points);
    field("smooth", smooth);
}

void WaypointPath::OnCreate() {
    corners = smooth && points.size() > 2 ? CurveThrough(points) : points;
}

void WaypointPath::OnEnable() {
    Roster<WaypointPath>::Add(*this);
}

void WaypointPath::OnDisable() {
    Roster<WaypointPath>::Remove(*this);
}

// An unknown name leaves `path` empty, so whatever was followed before is given up too.
void PathFollower::Follow(std::string_view pathName, float newSpeed, Mode newMode, Direction direction) {
    path = WaypointPath::Find(pathName);
    speed = newSpeed;
    mode = newMode;
    direction_ = direction;
    travelled = 0;
    if (!path) return Log::Error("{}: there is no path \"{}\"", node().path(), pathName);
    Place(path->length());
    if (logging)
        Log::Info("{} sets out along {} {}", node().path(), pathName, mode == Mode::PingPong ? "and back" : "once");
}

void PathFollower::Describe(Fields& field) {
    field("path", path);
    field("speed", speed);
    field("mode", mode);
    field("logging", logging);
    field("direction", direction_);
}

void PathFollower::OnUpdate() {
    if (!path) return;
    const float length = path->length();
    travelled += speed * Time::delta();
    // The excess carries over the turn: on a length of 4, a distance of 9 turns twice and leaves
    // 1. Without the check for a positive length, a path of no length would loop forever.
    while (mode == Mode::PingPong && length > 0 && travelled >= length) {
        travelled -= length;
        direction_ = direction_ == Direction::Forward ? Direction::Backward : Direction::Forward;
        if (logging) Log::Info("{} turns at an end of {}", node().path(), path->node().name);
    }
    Place(length);

    if (mode != Mode::Once || travelled < length) return;
    if (logging) Log::Info("{} arrives at the end of {}", node().path(), path->node().name);
    // Stops before raising the event, so a handler may call Follow for another path without having
    // it cleared afterwards.
    Stop();
    OnArrived.RaiseGuarded();
}

void PathFollower::Place(float length) {
    // Backward counts from the far end: 3 travelled on a length of 10 is the point at 7.
    node().SetPosition(path->PointAt(direction_ == Direction::Forward ? travelled : length - travelled));
}

}
