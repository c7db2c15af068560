#pragma once

#include "engine/scene/node.h"

namespace Engine {

/// A way for `PathFollower`s, called as its node is. It moves with the node.
class WaypointPath final : public Component {
public:
    /// In the node's space. They are read when the path is created.
    std::vector<Vec2> points;
    /// Curves through the points, where otherwise it runs straight between them.
    bool smooth = true;

    /// The enabled path of that name, or an empty `Ref`.
    static Ref<WaypointPath> Find(std::string_view name);

    /// In world units.
    float length() const;
    /// The world point that far along it; held to its ends.
    Vec2 PointAt(float distance) const;

    void Describe(Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 cornerInWorld(std::size_t index) const { return node().ToWorld(Vec3(corners[index], 0)); }

    /// The points, with the curves cut into short straight lines.
    std::vector<Vec2> corners;
};

/// Carries its node along a `WaypointPath` at an even speed, in game time.
class PathFollower final : public Component {
public:
    enum class Mode { Once, PingPong };
    enum class Direction { Forward, Backward };

    /// Set in content, it is followed from the start.
    Ref<WaypointPath> path;
    /// World units a second.
    float speed = 1;
    Mode mode = Mode::Once;
    /// Says in the log where it sets out, turns and arrives.
    bool logging = false;

    /// At the far end of a path followed once.
    Event<> OnArrived;

    /// Puts the node on the end that it starts from. An unknown name is logged as an error.
    void Follow(std::string_view pathName, float speed, Mode mode = Mode::Once,
                Direction direction = Direction::Forward);
    void Stop() { path = nullptr; }

    bool isFollowing() const { return bool(path); }
    /// It changes at each turn of a ping-pong.
    Direction direction() const { return direction_; }

    void Describe(Fields& field) override;

private:
    void OnUpdate() override;
    void Place(float length);

    Direction direction_ = Direction::Forward;
    /// Since it set out or last turned.
    float travelled = 0;
};

}
