#pragma once

#include "engine/core/data.h"
#include "engine/tween/ease.h"

#include <functional>
#include <optional>

namespace Engine {

/// How a value gets to a key from the one before.
struct Approach {
    enum class Kind { Smooth, Eased, Step };

    Kind kind = Kind::Smooth;
    Ease ease = Ease::Linear;

    /// "Smooth", "Step" or the name of an `Ease`.
    static std::optional<Approach> Parse(std::string_view name);
    static Approach Read(const Data& name, Approach fallback);
};

/// What keys take from the animation that they are in.
struct KeyStyle {
    float length = 0;
    Approach approach{};
    /// Its place among several targets that share the keys: a wave lags by so many steps.
    int follower = 0;
};

/// One number over time, written as a constant, a list spread over the length, a mapping from times, or a wave.
class KeyCurve {
public:
    /// Makes a number of a key's value: one part of a colour, say, or the index of a name.
    using Measure = std::function<float(const Data& value)>;

    explicit KeyCurve(float constant = 0) : keys{{.value = constant}} {}

    /// A wave with no `around` swings about `neutral`.
    static KeyCurve Read(const Data& written, const KeyStyle& style, float neutral = 0,
                         const Measure& measure = &Data::AsFloat);
    /// For values that have nothing between them.
    static KeyCurve ReadSteps(const Data& written, float length, const Measure& measure);
    /// The time of the last key that is written with one; else 0.
    static float LastTimeIn(const Data& written);

    /// Beyond its keys it keeps the nearest one's value.
    float At(float time) const;
    bool HasBegun(float time) const;

private:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
        Approach approach{};
    };
    struct Wave {
        float height = 0;
        float cyclesPerSecond = 0;
        float shift = 0;
    };

    static KeyCurve ReadWave(const Data& written, const KeyStyle& style, float neutral);
    void FindSlopes(float length);

    std::vector<Key> keys;
    std::optional<Wave> wave;
};

/// A name at a moment of an animation.
struct Cue {
    float time = 0;
    std::string name;
};

/// Reads `{0.3: name, 0.5: [one, another]}`.
std::vector<Cue> ReadCues(const Data& written, float length);

/// The targets and the property in "ArmL ArmR.angle"; a lone "angle" has no targets.
std::pair<std::string_view, std::string_view> SplitKeyName(std::string_view name);

}
