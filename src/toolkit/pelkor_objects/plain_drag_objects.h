#pragma once

#include "toolkit/pelkor_objects/bttn_controller.h"
#include "toolkit/pelkor_objects/object_controller_base.h"
#include "toolkit/records/backgrounds.h"

namespace Pelkor {

/// A simpler kin of `ObjectControllerBase`: it rises by only 10 orders, and swims back in silence.
class PlainDragObject : public Engine::Component {
public:
    Ref<Engine::SpriteRenderer> sRender;
    std::string sortingLayer = "Default";
    int orderInLayer = 0;
    mySwitch isSearch = mySwitch::On;
    Ref<Engine::Collider> collisionCollider;
    Ref<Engine::Collider> touchCollider;
    Ref<Engine::Collider> otherCollider;
    bool focus = false;
    bool onTrigger = false;
    Vec3 positionForBack{0};
    bool complete = false;
    int countScale = 0;
    float scaleToTouch = 1;

    void SetSprite(Asset<Engine::Sprite> sprite) { sRender->sprite = std::move(sprite); }
    void SetPosition(Vec3 localPosition) { node().SetLocalPosition(localPosition); }
    void SetSortingLayer(const std::string& name) { sRender->sortingLayer = sortingLayer = name; }
    void SetOrderInLayer(int order) { sRender->sortingOrder = orderInLayer = order; }
    void SetIsSearch(mySwitch value) { isSearch = value; }

    /// Decides what a release means.
    void IsOverShadow();
    virtual void Checked();
    void SwimBackOnTable(float time);

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override { sRender = node().Get<Engine::SpriteRenderer>(); }

    void PickUp();
    /// It has come home.
    virtual void Settle();

private:
    void EnableColliders(bool on);

    bool isEnlarged = false;
};

/// An object on a background. It listens only for being touched: carrying it is up to whoever made it.
class ObjectController final : public PlainDragObject {
public:
    BackgroundsName backgroundsName{};
    ObjectsName objectsName{};

    void Init(int bgID, const ShortInfoObject& ob);

    void OnTouchDown(const Gesture& gesture);
    void OnTouchMove(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override { Listen(Engine::Gestures::OnTouchStart, &ObjectController::OnTouchDown); }
};

/// The copy of a sticker that a finger drags out of a list, while the list's own button hides.
class SightController final : public PlainDragObject, public Engine::TriggerHandler {
public:
    /// The one created first.
    static inline Ref<SightController> Instance;
    static inline Engine::Event<StickersName> OnHideSticker;
    static inline Engine::Event<bool> OnPointerDown;

    /// Where the drag began.
    Vec2 sightPosition{0};
    StickersName currentStickersName{};
    Ref<BttnController> sticker;
    Gesture myGesture;
    /// The tag of the places that it can be dropped on.
    std::string confessionTag = "Shadow";

    /// Puts it under the finger, held.
    void Init(StickersName stickersName, const Ref<BttnController>& button);
    void Checked() override;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void OnTouchMove(const Gesture& gesture);
    void OnTouchUp();
    void Settle() override;
};

}
