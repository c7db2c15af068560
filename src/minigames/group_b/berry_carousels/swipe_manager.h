#pragma once

#include "engine/graphics/sprite.h"
#include "engine/input/gestures.h"
#include "engine/input/press_handler.h"
#include "engine/prelude.h"
#include "toolkit/records/names.h"

namespace Pelkor::MiniGame8 {

/// Which berry on the table a carousel belongs to.
enum class TypeGlobalPosition { None, Left, Center, Right };
/// Which half of the berry a carousel carries.
enum class TypeLocalPosition { None, Top, Middle, Bottom };

/// What rests at the home point, whose carousel it is, and how the listener answers whether it stays free.
using EndSwipe =
    Engine::Event<const Asset<Engine::Sprite>&, TypeGlobalPosition, TypeLocalPosition, Engine::Delegate<bool>>;

/// Drag pixels as a 1280-wide screen of the standard 16:9 view would count them, so the strip keeps pace with the
/// finger on every screen.
float ReferencePixels(float pixels);

/// An endless horizontal strip of pictures that a finger turns. Each picture fades by its distance from the home
/// point; a release snaps to the nearest, and a quick tap or flick steps one further. It can also spin itself.
class SwipeManager final : public Engine::Component, public Engine::PressHandler {
public:
    /// Raised by every carousel as it starts and at each release; the hint waits for it.
    static inline Engine::Event<> StartFingerTutorial;
    /// Raised at every press, and in every frame of any held touch.
    static inline Engine::Event<> StopFingerTutorial;

    /// Raised while a snap runs, in each of its frames.
    EndSwipe OnEndSwipe;

    /// The step that the strip rests on: its local x at rest is `spacing` times this.
    int index = 0;
    float spacing = 4.5f;
    Ref<Node> content;
    mySwitch onSwipe = mySwitch::On;
    mySwitch inertcia = mySwitch::On;
    /// `content` itself first, then all below it.
    std::vector<Ref<Node>> elements;
    TypeGlobalPosition typeGlobal = TypeGlobalPosition::None;
    TypeLocalPosition typeLocal = TypeLocalPosition::None;

    Vec2 startPosSwipe{0};
    float offset = 0;
    bool isSwipe = false;
    float prevLimit = 0;
    float nextLimit = 0;
    Vec2 startContent{0};
    float timeInertcia = 0;
    Asset<Engine::Sprite> currentSprite;
    std::vector<float> points{-4.5f, -9, -13.5f, -18, -22.5f, -27};
    bool isShufle = false;
    float speed = 0.5f;
    float EndValue = -4.5f;

    /// The wrap distance: eight pictures 4.5 apart.
    static constexpr float wrapLength = 36;
    /// A press shorter than this steps one further.
    static constexpr float quickSeconds = 0.2f;
    static constexpr float snapSeconds = 0.3f;

    /// Takes the home point where the strip now is, and spins to a random stop.
    void UpdateMainPosition();
    /// Ends a snap at once where it was going, without a report: the home point is about to move.
    void Settle();
    void SetSwipe(bool value) { onSwipe = value ? mySwitch::On : mySwitch::Off; }
    /// A release this soon after the press steps one further, the way the finger last went; a still one steps right.
    void CheckInertcia();
    /// The sprite of an element, when it rests at the home point.
    Asset<Engine::Sprite> Fade(Node& element) const;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartFingerTutorial(); }
    void OnUpdate() override;

    void OnPressed(const Engine::Touch& touch) override;
    void OnReleased(const Engine::Touch&) override { Release(); }
    void OnTouchHeld(const Engine::Gesture&) { StopFingerTutorial(); }
    void OnTouchEnd(const Engine::Gesture&) { Release(); }

    void Release();
    void Snap();
    void OnSnapUpdate();
    void Spin();
    void Wrap();
    void MoveContent(float dx);
    int IndexNow() const;
    Engine::Delegate<bool> callback() { return {this, &SwipeManager::SetSwipe}; }

    Tween snap;
    /// The pointer as the last drag update found it: the start of the frame's move.
    Vec2 swipeFrom{0};
};

}
