#pragma once

#include "engine/animator/animator_clips.h"
#include "engine/core/ref.h"

namespace Engine {

/// One number of a node or a component that an animator's clips key. Sprites and switches are numbers here too.
class AnimatedValue {
public:
    /// What its keys mean beside the value that it has at rest.
    enum class Keys { Add, Multiply, Replace, Switch };

    struct Access {
        Ref<Object> owner;
        std::string name;
        Keys keys = Keys::Replace;
        std::function<float()> get;
        std::function<void(float)> set;
    };

    explicit AnimatedValue(Access access) : access(std::move(access)) {}

    bool Is(const Access& other) const { return access.owner == other.owner && access.name == other.name; }
    /// With `inverse` it is divided by the keys.
    void SetKeys(const AnimatorClips::Clip& clip, KeyCurve curve, bool inverse = false);

    /// The next cross-fade starts from the value that it has by then.
    void BeginClip() { fadesFrom.reset(); }
    /// `mixed` is how far the cross-fade into the clip has come.
    void Write(const AnimatorClips::Clip& clip, float time, float mixed);

private:
    struct ClipKeys {
        KeyCurve curve;
        bool inverse = false;
    };

    float Keyed(const ClipKeys& keys, float time) const;

    Access access;
    std::map<const AnimatorClips::Clip*, ClipKeys> clips;
    float rest = 0;
    std::optional<float> written; ///< Empty while the value is not the animator's.
    std::optional<float> fadesFrom;
};

}
