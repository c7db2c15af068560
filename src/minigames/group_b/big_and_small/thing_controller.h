#pragma once

#include "minigames/group_b/big_and_small/types.h"
#include "toolkit/pelkor_objects/object_controller_base.h"

namespace Pelkor::MiniGame4 {

/// One size of a thing in the frame, which the child drags to a guest.
class ThingController final : public ObjectControllerBase {
public:
    NamesThing nameThing{};
    Sizes size{};
    mySwitch isSearch = mySwitch::On;
    /// The tag of the guests' colliders.
    std::string TagFilter;

    /// Its own picture, also before it has first been shown.
    const Asset<Engine::Sprite>& picture() const;

    void OnTouchDown(const Gesture& gesture) override;
    void Checked() override;
    /// Into the hand when there is one; otherwise back to the frame.
    void Callback(const Ref<Node>& hand, const Ref<Engine::Renderer>& handRender);
    void SwimBackOnTable(float time) override;

    void Describe(Engine::Fields& field) override;

private:
    void OnTriggerStay(Engine::Collider& other) override;
};

}
