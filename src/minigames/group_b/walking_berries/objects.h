#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/physics/colliders.h"
#include "engine/prelude.h"
#include "toolkit/records/backgrounds.h"

namespace Pelkor::MiniGame2 {

/// The kinds of thing that sit on the backgrounds.
// clang-format off
enum class ObjectsName {
    Object_1, Object_2, Object_3, Object_4, Object_5, Object_6, Object_7, Object_8, Object_9, Object_10, Object_11,
    Object_12, Object_13, Object_14, Object_15, Object_16, Object_17, Object_18, Object_19
};
// clang-format on

/// Something on a background that flies into the walker's hand when it is tapped.
class ObjectController final : public Engine::Component {
public:
    /// Told the object's record when it has arrived.
    using Arrival = Engine::Delegate<const ShortInfoObject&>;
    /// Where to fly: the target, the sorting layer and order to fly at, and whom to tell on arrival.
    using GivePosition = Engine::Delegate<const Ref<Node>&, const std::string&, int, const Arrival&>;

    static inline Engine::Event<const ShortInfoObject&> OnClick;
    static inline Engine::Event<const GivePosition&> OnGivePosition;
    /// The object has reached the hand.
    static inline Engine::Event<const Ref<ObjectController>&> OnChangeSceneObject;

    BackgroundsName backgroundsName{};
    ObjectsName objectsName{};
    ShortInfoObject shortInfo;
    mySwitch isSearch = mySwitch::On;
    std::string sortingLayer = "Default";
    int orderInLayer = 0;
    /// Lifts of the sorting order, each by 10.
    int countScale = 0;
    float scaleToTouch = 1;
    /// The size that it shrinks to on its way, to fit the hand; 0 keeps it as it is.
    float scaleInHand = 0;
    /// Tapped already.
    bool focus = false;
    Ref<Engine::PolygonCollider> collisionCollider;

    /// Puts it where the entry says, as an object of that background.
    void Init(int backgroundId, const ShortInfoObject& entry);
    void Checked();
    void GivePos(const Ref<Node>& target, const std::string& layer, int order, const Arrival& arrival);

    bool isMoving() const { return move; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override { Listen(Engine::Gestures::OnTouchStart, &ObjectController::OnTouchDown); }
    void OnUpdate() override;

    void OnTouchDown(const Engine::Gesture& gesture);
    void SetSorting(const std::string& layer, int order);

    Ref<Engine::SpriteRenderer> spriteRenderer;

    bool move = false;
    Ref<Node> parentMove;
    Arrival callbackMove;
};

/// The walker's hand, which tapped objects fly to.
class HandPointController final : public Engine::Component {
public:
    /// An object has arrived in the hand.
    static inline Engine::Event<const ShortInfoObject&> OnHandFulled;

    std::string sortingLayer = "Default";
    int orderInLayer = 0;

    void TakePosition(const ObjectController::GivePosition& callback);
    void HandIsFull(const ShortInfoObject& info);

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override { Listen(ObjectController::OnGivePosition, &HandPointController::TakePosition); }
};

}
