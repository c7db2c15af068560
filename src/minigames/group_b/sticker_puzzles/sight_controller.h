#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "minigames/group_b/sticker_puzzles/records.h"

namespace Pelkor::MiniGame1 {

class StickerBttnController;

/// The one sticker that a finger carries out of the list. Dropped on its own shadow it stays there; dropped anywhere
/// else it swims back. Between drags it waits out of sight.
class SightController final : public Engine::Component, public Engine::TriggerHandler {
public:
    using EventB = Engine::Delegate<bool>;

    /// The first to wake.
    static inline Ref<SightController> Instance;
    /// False as a sticker is lifted, true once it has been placed or has swum back.
    static inline Engine::Event<bool> OnPointerDown;
    static inline Engine::Event<> OnHideSticker;
    /// The wait before a hint, and the hint's pulse.
    static inline Tween _helperTween;
    static inline Tween _sequence;

    Ref<Engine::Collider> touchCollider;
    Ref<Engine::Collider> collisionCollider;
    /// The shadow of the carried sticker that it is over.
    Ref<Engine::Collider> otherCollider;
    Vec2 sightPosition{0};
    /// The chosen puzzle's.
    std::vector<Sticker> stickers;
    Vec3 positionForBack{0};
    StickersName currentStickersName = StickersName::Sticker_1;
    Ref<Engine::SpriteRenderer> sRender;
    /// The list button that it came from.
    Ref<StickerBttnController> sticker;
    bool focus = false;
    bool onTrigger = false;
    bool complete = false;
    int countScale = 0;
    float scaleToTouch = 1;
    Engine::Gesture myGesture;
    std::string confessionTag = "Shadow";

    /// Lifts the sticker under the finger.
    void Init(const Sticker& value, const Ref<StickerBttnController>& button);
    void SwimBackOnTable(float time);

    void StartHint(const Ref<Node>& target);
    void StopHint();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void OnTouchStart(const Engine::Gesture& gesture);
    void OnTouchHeld(const Engine::Gesture& gesture);
    void OnTouchUp(const Engine::Gesture& gesture);

    void Drop();
    void Place();
    void Park();
    void Sorting(bool raise);
    void EnableColliders(bool on);

    int _bellIndex = 1;
    std::optional<Sticker> _currentHelper;
};

}
