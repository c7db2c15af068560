/*
 * Adds the animator component, its advance in the animation phase and its content kind to a
 * registry.
 */
#include "engine/animator/module.h"

#include "engine/animator/animator.h"

namespace Engine {

void RegisterAnimators(Registry& registry) {
    registry.Add<Animator>();
    registry.AddSystem(Phase::Animation, &Animator::AdvanceAll);
    registry.Extend(ContentKind{".animator.json", [](const std::string& name) { AnimatorClips::Load(name); }});
}

}
