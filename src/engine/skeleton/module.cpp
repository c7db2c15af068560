/*
 * Registers the skeleton components, a content loader and a system that first advances the
 * skeletons, then updates the bone followers, which need finished poses.
 */
#include "engine/skeleton/module.h"

#include "engine/core/time.h"
#include "engine/scene/roster.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace Engine {
namespace {

void AnimateSkeletons() {
    // Handlers run during `Advance` may destroy other skeletons, so each reference in the snapshot
    // is tested when its turn comes.
    for (const Ref<Skeleton>& skeleton : Roster<Skeleton>::Snapshot())
        if (skeleton && skeleton->host().isActiveAndEnabled()) skeleton->Advance(Time::delta(skeleton->clock));
    BoneFollower::UpdateAll();
}

}

void RegisterSkeletons(Registry& registry) {
    registry.Add<BoneFollower, SkeletonAnimation, SkeletonGraphic, SkeletonPart>();
    registry.AddSystem(Phase::Animation, &AnimateSkeletons);
    registry.Extend(ContentKind{".skeleton.json", [](const std::string& name) { SkeletonData::Load(name); }});
}

}
