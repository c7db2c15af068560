#pragma once

#include "engine/skeleton/rig_reader.h"

#include <list>

namespace Engine {

/// Reads the animations in a skeleton's files, and folds into each the ones that it includes.
class AnimationReader {
public:
    AnimationReader(RigReader& rig, const Data::List& files);

    /// In the order in which their names were first written.
    std::vector<Animation> ReadAll();

private:
    /// One animation as one file has it; a later file may replace it.
    struct Draft {
        std::string name;
        const Data* written = nullptr;
        Draft* inherited = nullptr;
        std::optional<Animation> animation{};
        bool isBeingRead = false;
    };

    const Animation& Read(Draft& draft);
    Animation Compose(const Draft& draft);
    /// The animation that a name means inside this one: its own name means the one it replaces.
    const Animation& Resolve(const Data& name, const Draft& within);

    void ReadKeys(std::string_view name, const Data& keys, KeyStyle style, Animation::Layer& layer);
    void ReadBoneKeys(int bone, std::string_view property, const Data& keys, const KeyStyle& style,
                      Animation::Layer& layer) const;
    void ReadSlotKeys(int slot, std::string_view property, const Data& keys, const KeyStyle& style,
                      Animation::Layer& layer);

    RigReader& rig;
    float usualMix = 0.15f;
    std::list<Draft> drafts;
    std::map<std::string, Draft*> latest;
};

}
