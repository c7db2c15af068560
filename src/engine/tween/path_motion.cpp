/*
 * Moves a position along a path through points. Begin samples the legs into marks, points with
 * their distance from the start; Apply turns the eased share into a distance and goes between the
 * two marks around it. As the share is one of distance, the spacing of the samples does not change
 * the speed. Begin has to run before Apply and distance, which both need a mark.
 */
#include "engine/tween/node_motions.h"

#include <glm/gtx/spline.hpp>

namespace Engine::Motions {

namespace {

Vec3 Bezier(Vec3 from, Vec3 leaving, Vec3 entering, Vec3 to, float t) {
    const float u = 1 - t;
    return u * u * u * from + 3 * u * u * t * leaving + 3 * u * t * t * entering + t * t * t * to;
}

/// Any kind of path becomes a line of short pieces, which is easy to follow at an even speed.
class PathMotion final : public Motion {
public:
    // At least one piece a leg, as Apply divides by the number; a straight leg needs no more.
    PathMotion(Property<Vec3> position, std::vector<Vec3> points, PathType type, int resolution)
        : position(std::move(position)), points(std::move(points)), type(type),
          pieces(type == PathType::Linear ? 1 : static_cast<std::size_t>(std::max(resolution, 1))) {}

    void Begin(bool relative) override {
        const Vec3 start = position.get();
        if (relative)
            for (Vec3& point : points) point += start;

        marks = {{start, 0}};
        const std::size_t legs = type == PathType::CubicBezier ? points.size() / 3 : points.size();
        for (std::size_t leg = 0; leg < legs; ++leg) {
            for (std::size_t piece = 1; piece <= pieces; ++piece) {
                const Vec3 point = OnLeg(start, leg, static_cast<float>(piece) / static_cast<float>(pieces));
                marks.push_back({point, marks.back().along + glm::distance(marks.back().point, point)});
            }
        }
    }

    void Apply(float t, const Easing& ease) override {
        const float along = Clamp01(ease(t)) * distance();
        // The first mark strictly beyond, so the two distances differ even where points coincide.
        // The mark at 0 makes sure that there is one before it.
        const auto next = std::ranges::upper_bound(marks, along, {}, &Mark::along);
        const auto last = std::prev(next);
        position.set(next == marks.end()
                         ? last->point
                         : Lerp(last->point, next->point, InverseLerp(last->along, next->along, along)));

        // Counts whole legs: mark 25 at 10 pieces a leg is waypoint 2.
        const int waypoint = static_cast<int>(static_cast<std::size_t>(last - marks.begin()) / pieces);
        // Going forward reports the waypoints skipped in between, going back only the one arrived
        // at: 1 to 4 calls 2, 3 and 4, but 4 to 1 just 1.
        while (reached != waypoint) {
            reached = waypoint > reached ? reached + 1 : waypoint;
            Guarded([&] { onWaypoint(reached); });
        }
    }

    float distance() const override { return marks.back().along; }

private:
    struct Mark {
        Vec3 point;
        float along;
    };

    Vec3 OnLeg(Vec3 start, std::size_t leg, float t) const {
        if (type == PathType::CubicBezier) {
            // The end of the leg comes first in its three, then the control points for leaving and
            // entering; three[-3] is the end of the leg before.
            const Vec3* three = &points[leg * 3];
            return Bezier(leg == 0 ? start : three[-3], three[1], three[2], three[0], t);
        }
        // Ends exactly on the point; a linear leg, with its single piece, goes no further.
        if (t >= 1) return points[leg];

        const Vec3 from = leg == 0 ? start : points[leg - 1];
        // The spline wants a neighbour on either side, so at the ends of the path the end point
        // serves twice.
        const Vec3 before = leg <= 1 ? start : points[leg - 2];
        return glm::catmullRom(before, from, points[leg], points[std::min(leg + 1, points.size() - 1)], t);
    }

    Property<Vec3> position;
    std::vector<Vec3> points;
    PathType type;
    std::size_t pieces;
    std::vector<Mark> marks;
    int reached = -1;
};

}

std::unique_ptr<Motion> Path(Property<Vec3> position, std::vector<Vec3> points, PathType type, int resolution) {
    if (type == PathType::CubicBezier && points.size() % 3 != 0)
        throw std::invalid_argument("a cubic Bezier path needs its points in threes");
    return std::make_unique<PathMotion>(std::move(position), std::move(points), type, resolution);
}

}
