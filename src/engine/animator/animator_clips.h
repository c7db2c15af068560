#pragma once

#include "engine/keyframes/key_curve.h"
#include "engine/scene/resources.h"

#include <map>

namespace Engine {

/// A NAME.animator.yaml file: clips, and the triggers that lead from one to another.
class AnimatorClips final : public Resource {
public:
    /// From a trigger's name to a clip's.
    using Triggers = std::map<std::string, std::string, std::less<>>;

    struct Clip {
        std::string name;
        float length = 0;
        bool loop = false;
        float mix = 0;
        std::string next;
        Triggers triggers;
        std::vector<Cue> events;
        Approach approach;
        /// As written: what they mean depends on the nodes that they are played on.
        Data::Map keys;
    };

    static Asset<AnimatorClips> Load(const std::string& name);

    std::vector<Clip> clips;
    std::string start;
    Triggers triggers;

    const Clip* Find(std::string_view name) const;
};

}
