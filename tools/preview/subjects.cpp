/*
 * Turns a resource name into takes, trying it as a skeleton, then as a particle effect, then as a
 * template. Each take carries a setUp function that builds its subject afresh under a given node,
 * so it can be run more than once. The functions hold copies of what they need and do not depend
 * on the caller's variables.
 */
#include "subjects.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"

#include <fnmatch.h>

namespace Preview {

using namespace Engine;

namespace {

constexpr int usualFrames = 8;

// An empty animation means the rest pose, whose duration is 0.
Take TakeOf(const Asset<SkeletonData>& skeleton, const std::string& animation, const Options& options) {
    const float duration = animation.empty() ? 0 : skeleton->Duration(animation);
    const auto setUp = [=](Node& stage) {
        const auto figure = stage.Add<SkeletonAnimation>();
        figure->SetData(skeleton);
        if (!options.skin.empty()) figure->SetSkin(options.skin);
        if (!options.under.empty()) figure->state().SetAnimation(0, options.under, true);
        // Loops only when more time is asked for than the animation lasts: 3 seconds of a 1.2
        // second animation repeat it. An empty optional compares less than any number, so by
        // default it plays once.
        if (!animation.empty()) figure->state().SetAnimation(1, animation, options.seconds > duration);
        figure->Advance(0);
    };
    const float seconds = options.seconds.value_or(duration);
    // Without any duration all frames would be alike, so one is enough.
    return {animation.empty() ? "at rest" : animation, seconds, seconds > 0 ? options.frames.value_or(usualFrames) : 1,
            setUp};
}

std::vector<Take> SkeletonTakes(const Asset<SkeletonData>& skeleton, const Options& options) {
    std::vector<Take> takes;
    for (const std::string& pattern :
         options.animations.empty() ? std::vector<std::string>{"rest", "*"} : options.animations) {
        const std::size_t before = takes.size();
        if (pattern == "rest") takes.push_back(TakeOf(skeleton, "", options));
        // Runs for "rest" as well, so an animation of that name is also taken. An animation that
        // matches two patterns appears twice.
        for (const Animation& animation : skeleton->animations)
            if (fnmatch(pattern.c_str(), animation.name.c_str(), 0) == 0)
                takes.push_back(TakeOf(skeleton, animation.name, options));
        // A pattern without a match is an error, except "*", since a skeleton may have no
        // animations.
        if (takes.size() == before && pattern != "*") throw std::runtime_error(skeleton->Lacks("animation", pattern));
    }
    return takes;
}

}

std::vector<Take> TakesOf(const Options& options) {
    if (const auto skeleton = Resources::Load<SkeletonData>(options.resource)) return SkeletonTakes(skeleton, options);

    if (const auto effect = Resources::Load<ParticleEffect>(options.resource)) {
        const auto setUp = [effect](Node& stage) {
            const auto particles = stage.Add<ParticleSystem>();
            particles->effect = effect;
            particles->Play();
        };
        return {{options.resource, options.seconds.value_or(1.5f), options.frames.value_or(usualFrames), setUp}};
    }

    if (const Ref<Node> original = Resources::LoadTemplate(options.resource)) {
        // Each run gets its own instance, made active whatever the state of the original.
        const auto setUp = [original](Node& stage) { original->Instantiate(stage)->SetActive(true); };
        // A template is a single picture unless a time or a number of frames is given.
        const int frames = options.frames.value_or(options.seconds ? usualFrames : 1);
        return {{options.resource, options.seconds.value_or(0), frames, setUp}};
    }
    throw std::runtime_error(fmt::format("there is no skeleton, particle effect or template \"{}\"", options.resource));
}

}
