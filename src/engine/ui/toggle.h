#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch that a tap flips.
class Toggle final : public Selectable, public PointerClickReceiver {
public:
    /// Raised whenever it changes, by a tap or from code, and only then.
    SceneEvent<bool> onValueChanged;
    /// Shown only while it is on.
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    void SetOn(bool on) { Change(on, true); }
    void SetOnWithoutNotify(bool on) { Change(on, false); }

    void Describe(Fields& field) override;

private:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Change(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
};

/// Keeps all but one of the toggles that name it off.
class ToggleGroup final : public Component {
public:
    /// Whether the one that is on can be switched off by itself.
    bool allowSwitchOff = false;

    /// Its enabled toggles that are on.
    std::vector<Ref<Toggle>> activeToggles() const;

    void Describe(Fields& field) override { field("allowSwitchOff", allowSwitchOff); }
};

}
