#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

#include <set>

namespace Engine {

/// A control that can be locked, and shows at once that it is pressed, even while the game is paused.
class Selectable : public Widget, public PointerPressReceiver, public PointerHoverReceiver {
public:
    enum class Transition {
        None,
        Tint,
        Squash,   ///< Tints, and squashes the picture. The node's scale is left alone, for the game to use.
        Animation ///< Fires "Normal", "Highlighted" or "Pressed" on the node's animator.
    };
    /// It is highlighted under a finger that landed elsewhere and holds nothing.
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::Squash;
    /// What is tinted; by default the first graphic on or below the node.
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.86f, 0.86f, 0.86f};
    Color disabledColor{0.8f, 0.8f, 0.8f, 0.6f};

    /// Whether it is on, `interactable`, and in no locked group.
    bool IsInteractable() const;
    State state() const;
    /// The scale at which it is drawn.
    Vec2 squash() const;

    void Describe(Fields& field) override;

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void ShowState();
    void Tint(State state);
    void MoveSpring();

    std::set<int> pressingFingers;
    std::set<int> passingFingers;
    State shown = State::Normal;
    float depth = 0; ///< 1 when fully pressed in.
    float depthSpeed = 0;
};

}
