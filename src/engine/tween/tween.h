#pragma once

#include "engine/scene/node.h"
#include "engine/tween/motion.h"

namespace Engine {

class RectTransform;
class Timeline;

enum class LoopType { Restart, Yoyo };

enum class RotateMode {
    Shortest,
    /// From the present angle, taken within one turn, all the way to the given one.
    Beyond360,
    /// The given turn on top of the present one.
    LocalAdd,
};

/// A cubic Bezier path is given in threes: a waypoint, the control leaving the one before, the control entering it.
enum class PathType { Linear, CatmullRom, CubicBezier };

struct Shake {
    Vec3 strength{1};
    /// Swings a second.
    int vibrato = 10;
    /// How many degrees each swing may stray from going straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// A change over time, and the handle to it.
///
///     Tween::MoveY(node(), 0.f, 0.5f).SetEase(Ease::OutBack).OnComplete(this, &Branch::Settle);
///
/// It runs in game time with `Ease::OutQuad` unless told otherwise, starts at the next pass over the tweens from the
/// value it finds then, and ends quietly with its target. Where several change one thing the newest wins.
/// An empty or ended handle does nothing.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;

    // Nodes. A `Vec2` leaves z as it is.

    static Tween Move(const Ref<Node>& node, Vec3 to, float seconds);
    static Tween Move(const Ref<Node>& node, Vec2 to, float seconds);
    static Tween MoveX(const Ref<Node>& node, float to, float seconds);
    static Tween MoveY(const Ref<Node>& node, float to, float seconds);
    static Tween LocalMove(const Ref<Node>& node, Vec3 to, float seconds);
    static Tween LocalMove(const Ref<Node>& node, Vec2 to, float seconds);
    static Tween LocalMoveX(const Ref<Node>& node, float to, float seconds);
    static Tween LocalMoveY(const Ref<Node>& node, float to, float seconds);
    static Tween Scale(const Ref<Node>& node, Vec3 to, float seconds);
    static Tween Scale(const Ref<Node>& node, Vec2 to, float seconds);
    static Tween Scale(const Ref<Node>& node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
    static Tween ScaleX(const Ref<Node>& node, float to, float seconds);
    static Tween ScaleY(const Ref<Node>& node, float to, float seconds);
    static Tween Rotate(const Ref<Node>& node, Vec3 to, float seconds, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(const Ref<Node>& node, Vec3 to, float seconds, RotateMode mode = RotateMode::Shortest);

    /// Out by `punch` and back, swinging `vibrato` times a second; elasticity is how far it swings the other way.
    static Tween PunchPosition(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(const Ref<Node>& node, Vec3 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween ShakePosition(const Ref<Node>& node, float seconds, Shake shake = {});
    static Tween ShakeScale(const Ref<Node>& node, float seconds, Shake shake = {});
    static Tween ShakeRotation(const Ref<Node>& node, float seconds, Shake shake = {});
    /// To a world position in arcs of height `power`.
    static Tween Jump(const Ref<Node>& node, Vec3 to, float power, int jumps, float seconds);
    /// From where it stands through the points, at an even speed. Each curve is cut into `resolution` pieces.
    static Tween Path(const Ref<Node>& node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear,
                      int resolution = 10);
    static Tween LocalPath(const Ref<Node>& node, std::vector<Vec3> points, float seconds,
                           PathType type = PathType::Linear, int resolution = 10);

    // Rectangles

    static Tween AnchorMove(const Ref<RectTransform>& rect, Vec2 to, float seconds);
    static Tween AnchorMoveX(const Ref<RectTransform>& rect, float to, float seconds);
    static Tween AnchorMoveY(const Ref<RectTransform>& rect, float to, float seconds);
    static Tween SizeDelta(const Ref<RectTransform>& rect, Vec2 to, float seconds);

    // Anything else

    /// A field of an object: `Tween::To(light, &Light::intensity, 1.f, 0.5f)`.
    template <class Target, class Class, class T>
    static Tween To(const Ref<Target>& target, T Class::*field, std::type_identity_t<T> to, float seconds) {
        return To<T>(*target, {[=] { return (*target).*field; }, [=](T value) { (*target).*field = value; }}, to,
                     seconds);
    }
    template <class T>
    static Tween To(const Object& target, Property<T> property, T to, float seconds) {
        return Of(target, std::make_unique<ValueMotion<T>>(std::move(property), to), seconds);
    }
    static Tween Of(const Object& target, std::unique_ptr<Motion> motion, float seconds);

    /// Whatever has a `color`.
    template <class Target>
    static Tween Tint(const Ref<Target>& target, Color to, float seconds) {
        return To(target, &Target::color, to, seconds);
    }
    /// Whatever has a `color` or an `alpha`.
    template <class Target>
    static Tween Fade(const Ref<Target>& target, float to, float seconds) {
        if constexpr (requires { target->color.a; })
            return To<float>(*target, {[=] { return target->color.a; }, [=](float a) { target->color.a = a; }}, to,
                             seconds);
        else
            return To(target, &Target::alpha, to, seconds);
    }

    /// Hands each value to the callback.
    static Tween Value(float from, float to, float seconds, Delegate<float> callback);
    static Tween Value(float from, float to, float seconds, const auto& owner, auto function) {
        return Value(from, to, seconds, {owner, std::move(function)});
    }
    /// Changes nothing, and only times its callbacks.
    static Tween Timer(float seconds);
    /// The callback is the tween's `OnLoop`, so with loops it is called again each time.
    static Tween DelayedCall(float seconds, Clock clock, Action callback);
    static Tween DelayedCall(float seconds, Clock clock, const auto& owner, auto function) {
        return DelayedCall(seconds, clock, {owner, std::move(function)});
    }

    // Sequences. A tween that is added runs on the sequence's time, and still calls its own callbacks.

    static Tween Sequence();
    /// After everything so far.
    Tween Append(const Tween& tween) const;
    /// Together with what was appended last.
    Tween Join(const Tween& tween) const;
    Tween Insert(float at, const Tween& tween) const;
    Tween AppendInterval(float seconds) const { return Append(Timer(seconds)); }
    Tween AppendCallback(auto&&... callback) const { return Append(Timer(0).OnComplete(callback...)); }
    Tween InsertCallback(float at, auto&&... callback) const { return Insert(at, Timer(0).OnComplete(callback...)); }

    // Settings

    Tween SetEase(Easing ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    /// The seconds that it was given are units a second instead.
    Tween SetSpeedBased(bool speedBased = true) const;
    /// The end value is an offset from the start.
    Tween SetRelative(bool relative = true) const;
    Tween SetId(std::string id) const;
    /// It ends with this object, and `KillAllOf` that object kills it.
    Tween SetTarget(const Object& target) const;

    // Callbacks, each given as an owner and a function or as a `Delegate`. Setting one replaces the earlier one.

    Tween OnStart(auto&&... callback) const { return On(Cue::Start, {callback...}); }
    Tween OnUpdate(auto&&... callback) const { return On(Cue::Update, {callback...}); }
    /// At the end of every pass, the last one too.
    Tween OnLoop(auto&&... callback) const { return On(Cue::Loop, {callback...}); }
    Tween OnComplete(auto&&... callback) const { return On(Cue::Complete, {callback...}); }
    Tween OnPause(auto&&... callback) const { return On(Cue::Pause, {callback...}); }
    /// When it is killed, and also after it has completed.
    Tween OnKill(auto&&... callback) const { return On(Cue::Kill, {callback...}); }
    /// With the number of a path's waypoints reached so far: 0 as it sets off.
    Tween OnWaypoint(auto&&... callback) const { return SetWaypointCallback({callback...}); }

    // Control

    /// Neither completed nor killed.
    bool isActive() const;
    bool isPlaying() const;
    /// Seconds of one pass, and the seconds played so far.
    float duration() const;
    float elapsed() const;
    Wait finished() const;

    void Pause() const;
    void Play() const;
    /// With `complete` it first jumps to its end and completes, unless it is endless.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    /// Every active tween that is not part of a sequence, and those of one target or id.
    static std::vector<Tween> All();
    static std::vector<Tween> AllOf(const Object& target);
    static std::vector<Tween> AllOf(std::string_view id);
    static void KillAll(bool complete = false);
    static void KillAllOf(const auto& targetOrId, bool complete = false) {
        for (const Tween& tween : AllOf(targetOrId)) tween.Kill(complete);
    }
    /// Pauses every tween that plays, in real time too, and answers them.
    static std::vector<Tween> PauseAll();

    /// Makes room in advance; these are not limits.
    static void Reserve(int tweens, int sequences);
    /// For the frame loop.
    static void AdvanceAll();

    bool operator==(const Tween& other) const { return !(*this < other) && !(other < *this); }
    bool operator<(const Tween& other) const { return timeline.owner_before(other.timeline); }

private:
    friend class Timeline;

    enum class Cue { Start, Update, Loop, Complete, Pause, Kill, Count };

    explicit Tween(const std::shared_ptr<Timeline>& timeline) : timeline(timeline) {}
    static Tween Launch(std::shared_ptr<Timeline> timeline);

    /// Changes the timeline if it is still active.
    Tween With(auto change) const;
    Tween On(Cue cue, Action callback) const;
    Tween SetWaypointCallback(Delegate<int> callback) const;

    std::weak_ptr<Timeline> timeline;
};

/// Settings kept for later, and given to a tween in one go.
struct TweenSettings {
    Easing ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    bool speedBased = false;

    Tween ApplyTo(const Tween& tween) const {
        return tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetClock(clock).SetSpeedBased(speedBased);
    }
};

}
