#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Orbek::Characters {

/// One line of a figure's animation table: a game's own name for an animation, the skeleton's name for it, and
/// whether it loops.
template <class Names>
struct NamedAnimation {
    Names name{};
    bool loop = false;
    /// The skeleton's own name for it.
    std::string animation;

    void Describe(Engine::Fields& field) {
        field("name", name);
        field("loop", loop);
        field("animation", animation);
    }
};

/// A skeletal figure played by a game's own animation names through a table filled in the scene. `Owner` is the
/// component that the figure belongs to, found on its node or above it when it is created. A game derives its own
/// component from this and overrides the skeleton's completion and event handlers where it listens to them.
template <class Names, class Owner>
class NamedAnimations : public Engine::Component {
public:
    using Line = NamedAnimation<Names>;

    Ref<Engine::SkeletonAnimation> skeleton;
    std::vector<Line> animations;
    /// On this node or above it.
    Ref<Owner> personageController;
    std::string eventEat = "Eating";

    /// Replaces what plays on the track; a name without a line in the table is logged and changes nothing.
    void SetAnimation(int track, Names name) {
        if (const Line* line = Find(name)) skeleton->state().SetAnimation(track, line->animation, line->loop);
    }
    /// Queues it after what plays on the track, with no delay.
    void AddAnimation(int track, Names name) {
        if (const Line* line = Find(name)) skeleton->state().AddAnimation(track, line->animation, line->loop, 0);
    }

    void Describe(Engine::Fields& field) override {
        field("skeleton", skeleton);
        field("animations", animations);
    }

protected:
    /// How loudly a missing name is logged.
    explicit NamedAnimations(Engine::LogLevel missing = Engine::LogLevel::Info) : missing(missing) {}

    /// The first line with that name, or null after a log line.
    const Line* Find(Names name) const {
        const auto found = std::ranges::find(animations, name, &Line::name);
        if (found != animations.end()) return &*found;
        Log::Write(missing, "Animation  '" + Engine::EnumName(name) + "' - 404 Not Found");
        return nullptr;
    }

    virtual void OnCompleteAnimation(Engine::TrackEntry&) {}
    virtual void HandleEvent(Engine::TrackEntry&, const std::string&) {}

private:
    void OnCreate() override { personageController = node().template GetInParents<Owner>(); }
    void OnStart() override {
        skeleton->state().OnComplete.Add(this, &NamedAnimations::OnCompleteAnimation);
        skeleton->state().OnEvent.Add(this, &NamedAnimations::HandleEvent);
    }

    Engine::LogLevel missing;
};

}
