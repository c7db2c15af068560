#pragma once

// The gestures that carry the hand from one point to another.

#include "toolkit/finger/standing_gestures.h"

namespace Zelk_Tutorials {

/// Whether the hand follows a path's depth too, or stays at that of its first point.
enum class PathMode { Full3D, Flat };

/// The way that a hand takes.
struct FingerPath {
    std::vector<Vec3> points;
    Engine::PathType type;
    PathMode mode;

    /// Puts the hand on the first point, and answers its move through the others.
    Tween Follow(Finger& finger, float seconds) const;
};

}

/// The pressed hand moves along a path.
class Drag final : public Zelk_Tutorials::TutorialPrimitiveBase<Drag> {
public:
    using PathType = Engine::PathType;
    using PathMode = Zelk_Tutorials::PathMode;

    Drag(Zelk_Tutorials::Place start, Zelk_Tutorials::Place end, float duration, PathType type = PathType::Linear,
         PathMode mode = PathMode::Full3D);
    Drag(std::vector<Vec3> positions, float duration, PathType type = PathType::Linear,
         PathMode mode = PathMode::Full3D);
    Drag(const std::vector<Ref<Node>>& nodes, float duration, PathType type = PathType::Linear,
         PathMode mode = PathMode::Full3D);

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Zelk_Tutorials::FingerPath path;
};

/// The hand presses, moves along a path, and lets go. Unlike other gestures it completes when it is killed.
class DragNDrop final : public Zelk_Tutorials::TutorialPrimitiveBase<DragNDrop> {
public:
    using PathType = Engine::PathType;
    using PathMode = Zelk_Tutorials::PathMode;

    DragNDrop(Zelk_Tutorials::Place start, Zelk_Tutorials::Place end, float duration,
              PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D);
    DragNDrop(std::vector<Vec3> wayPoints, float duration, PathType type, PathMode mode = PathMode::Full3D);
    DragNDrop(const std::vector<Ref<Node>>& nodes, float duration, PathType type, PathMode mode = PathMode::Full3D);

    DragNDrop& SetPathType(PathType type);
    DragNDrop& SetPathMode(PathMode mode);

    void Kill() override;
    void Pause() override;
    void Complete() override;

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    Zelk_Tutorials::FingerPath path;
};

/// A quick stroke: in a direction at one point, or from one point to another.
class Swipe final : public Zelk_Tutorials::TutorialPrimitiveBase<Swipe> {
public:
    enum class SwipeType { Position, Interval };

    Swipe(Zelk_Tutorials::Place swipePosition, Zelk_Tutorials::Directions swipeDirection, float angle = 0);
    Swipe(Zelk_Tutorials::Place start, Zelk_Tutorials::Place end);

    void Kill() override;
    void Pause() override;

private:
    void DefineAnimation() override;
    void CreateTweens() override;

    SwipeType swipeType;
    Vec3 start;
    Vec3 end;
    Zelk_Tutorials::Directions direction;
    float angle = 0;
};
