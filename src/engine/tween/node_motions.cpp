/*
 * Builds the motions that turn, swing and jump a Vec3 property. A factory works out what its
 * motion needs, and the tween then calls Begin to note the start and Apply with the share of time.
 * Begin must come first, as Apply works from what it stored. Punches and shakes share one swinging
 * motion and differ in the offsets they give it.
 */
#include "engine/tween/node_motions.h"

#include "engine/core/random.h"

namespace Engine::Motions {

namespace {

class TurnMotion final : public Motion {
public:
    TurnMotion(Property<Vec3> rotation, Vec3 to, RotateMode mode) : rotation(std::move(rotation)), to(to), mode(mode) {}

    void Begin(bool relative) override {
        start = rotation.get();
        if (relative || mode == RotateMode::LocalAdd) {
            // Copied before `to` becomes the end value.
            turn = to;
            to += start;
            return;
        }
        for (int axis = 0; axis < 3; ++axis) {
            // The start is first brought into 0 to 360: from -90 to 300 is a turn of 30, not 390.
            // The sweep then ends at -60, the same angle as the 300 that Apply sets last.
            const float withinOneTurn = start[axis] - 360 * std::floor(start[axis] / 360);
            turn[axis] = mode == RotateMode::Shortest ? DeltaAngle(start[axis], to[axis]) : to[axis] - withinOneTurn;
        }
    }

    void Apply(float t, const Easing& ease) override { rotation.set(t >= 1 ? to : start + turn * ease(t)); }
    float distance() const override { return glm::length(turn); }

private:
    Property<Vec3> rotation;
    Vec3 start, turn, to;
    RotateMode mode;
};

/// Swings through offsets from where the value stood, easing each swing, and comes to rest there again.
class SwingMotion final : public Motion {
public:
    /// With `slowing`, each swing takes longer than the one before.
    SwingMotion(Property<Vec3> property, std::vector<Vec3> offsets, bool slowing)
        : property(std::move(property)), offsets(std::move(offsets)), slowing(slowing) {
        // The last swing leads home. The parameter has the member's name and is already moved
        // from, hence `this`.
        this->offsets.emplace_back(0);
    }

    void Begin(bool) override { rest = property.get(); }

    void Apply(float t, const Easing& ease) override {
        const auto count = static_cast<float>(offsets.size());
        // With slowing, swing i lasts i + 1 units: three swings take 1 + 2 + 3 = 6, so the third
        // begins at t = 0.5.
        float left = t * (slowing ? count * (count + 1) / 2 : count);
        Vec3 from(0);
        for (std::size_t i = 0; i < offsets.size() && t < 1; ++i) {
            const float span = slowing ? static_cast<float>(i + 1) : 1;
            if (left < span) return property.set(rest + glm::mix(from, offsets[i], ease(left / span)));
            left -= span;
            from = offsets[i];
        }
        property.set(rest);
    }

private:
    Property<Vec3> property;
    std::vector<Vec3> offsets;
    bool slowing;
    Vec3 rest;
};

class JumpMotion final : public Motion {
public:
    JumpMotion(Property<Vec3> position, Vec3 to, float power, int jumps)
        : position(std::move(position)), to(to), power(power), jumps(static_cast<float>(std::max(jumps, 1))) {}

    void Begin(bool relative) override {
        start = position.get();
        if (relative) to += start;
    }

    void Apply(float t, const Easing& ease) override {
        const float along = ease(t);
        // 4 * phase * (1 - phase) peaks at 1 in mid-hop, so power is the height. With two jumps,
        // along = 0.25 gives phase 0.5, the first peak.
        const float phase = glm::fract(along * jumps);
        position.set(t >= 1 ? to : glm::mix(start, to, along) + Vec3(0, 4 * power * phase * (1 - phase), 0));
    }

private:
    Property<Vec3> position;
    Vec3 start, to;
    float power, jumps;
};

// Vibrato counts swings in a second: 10 over half a second gives 5. The callers make one offset
// fewer, as SwingMotion adds the way home, and the minimum of 2 leaves them one.
int SwingCount(float seconds, int vibrato) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

float Decay(int swing, int count) {
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

}

std::unique_ptr<Motion> Turn(Property<Vec3> rotation, Vec3 to, RotateMode mode) {
    return std::make_unique<TurnMotion>(std::move(rotation), to, mode);
}

std::unique_ptr<Motion> Punch(Property<Vec3> property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    std::vector<Vec3> offsets;
    // Odd swings go the other way, scaled by elasticity: four swings at 0.5 give the factors 1,
    // -0.375 and 0.5.
    for (int swing = 0, count = SwingCount(seconds, vibrato); swing < count - 1; ++swing)
        offsets.push_back(punch * Decay(swing, count) * (swing % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return std::make_unique<SwingMotion>(std::move(property), std::move(offsets), true);
}

std::unique_ptr<Motion> Shaking(Property<Vec3> property, float seconds, const Shake& shake) {
    std::vector<Vec3> offsets;
    float heading = Random::Range(0.f, 360.f);
    for (int swing = 0, count = SwingCount(seconds, shake.vibrato); swing < count - 1; ++swing) {
        const Vec2 direction = Rotated({1, 0}, heading);
        offsets.push_back(Vec3(direction, direction.x) * shake.strength * (shake.fadeOut ? Decay(swing, count) : 1));
        // Roughly the opposite side next; a randomness of 0 shakes along one line. The draws are
        // made here, so a repeated pass shakes the same way.
        heading += 180 + Random::Range(-shake.randomness, shake.randomness);
    }
    return std::make_unique<SwingMotion>(std::move(property), std::move(offsets), shake.fadeOut);
}

std::unique_ptr<Motion> Jump(Property<Vec3> position, Vec3 to, float power, int jumps) {
    return std::make_unique<JumpMotion>(std::move(position), to, power, jumps);
}

}
