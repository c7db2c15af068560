#include "engine/animator/animated_value.h"

#include "engine/core/geometry.h"

namespace Engine {
namespace {

/// Generous, since a position that has been to world space and back is no longer quite the same.
bool HasChanged(float now, float before) {
    return std::abs(now - before) > 1e-4f * std::max(1.f, std::abs(before));
}

}

void AnimatedValue::SetKeys(const AnimatorClips::Clip& clip, KeyCurve curve, bool inverse) {
    clips.insert_or_assign(&clip, ClipKeys{std::move(curve), inverse});
}

float AnimatedValue::Keyed(const ClipKeys& keys, float time) const {
    const float key = keys.curve.At(time);
    switch (access.keys) {
    case Keys::Add: return rest + key;
    case Keys::Multiply: return keys.inverse && key != 0 ? rest / key : rest * key;
    case Keys::Switch: return keys.curve.HasBegun(time) ? key : rest;
    case Keys::Replace: break;
    }
    return key;
}

void AnimatedValue::Write(const AnimatorClips::Clip& clip, float time, float mixed) {
    const auto keys = clips.find(&clip);
    const bool isKeyed = keys != clips.end();
    if (!access.owner || (!isKeyed && !written)) return;

    // Whatever somebody else has made of it since, a tween for one, is its rest from now on.
    const float now = access.get();
    if (!written || HasChanged(now, *written)) rest = now;
    if (!fadesFrom) fadesFrom = now;

    const float goal = isKeyed ? Keyed(keys->second, time) : rest;
    const float value = access.keys == Keys::Switch ? goal : Lerp(*fadesFrom, goal, mixed);
    written = isKeyed || mixed < 1 ? std::optional(value) : std::nullopt;
    if (value != now) access.set(value);
}

}
