#pragma once

#include "engine/animator/animated_value.h"
#include "engine/scene/fields.h"

namespace Engine {

class Sprite;

/// Finds the nodes and fields that an animator's keys name, and reads the keys as their types ask.
class ClipBinder {
public:
    /// Throws a `DataError` at a key that fits nothing.
    static std::vector<AnimatedValue> Bind(const AnimatorClips& clips, Node& origin);

private:
    using Palette = std::vector<Asset<Sprite>>;

    /// The keys of one property, on their way to one target.
    struct Track {
        const AnimatorClips::Clip& clip;
        std::string property;
        const Data& keys;
        KeyStyle style;
    };

    void BindTarget(const Data& reference, const ReadContext& context, const Track& track);
    bool BindNode(Node& node, const Track& track);
    bool BindComponent(Component& component, const Track& track);
    void BindNumber(Component& owner, const std::string& name, float& number, const Track& track,
                    const KeyCurve::Measure& measure = &Data::AsFloat);
    void BindSprite(Component& owner, Asset<Sprite>& sprite, const Track& track);
    void BindSwitch(Object& owner, const Track& track, std::function<bool()> get, std::function<void(bool)> set);
    AnimatedValue& ValueFor(AnimatedValue::Access access);

    std::vector<AnimatedValue> values;
    /// The sprites that are shown; a key is an index into this.
    std::shared_ptr<Palette> palette = std::make_shared<Palette>();
};

}
