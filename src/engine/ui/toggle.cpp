/*
 * Flips a switch on a tap and keeps grouped toggles exclusive. Taps and setters meet in `Change`,
 * while enabled toggles enter a roster that a group searches for those naming it, so it keeps no
 * list of its own.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/roster.h"

namespace Engine {

void Toggle::Describe(Fields& field) {
    Selectable::Describe(field);
    field("isOn", isOn_);
    field("graphic", graphic);
    field("group", group);
    field("onValueChanged", onValueChanged);
    field.Method("SetOn", this, &Toggle::SetOn);
}

void Toggle::OnAttached() {
    Selectable::OnAttached();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Roster<Toggle>::Add(*this);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    Roster<Toggle>::Remove(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetOn(!isOn_);
}

void Toggle::Change(bool on, bool notify) {
    if (on == isOn_) return;
    const bool grouped = group && group->isEnabled();
    // The only one that is on refuses to go off.
    if (!on && grouped && !group->allowSwitchOff && group->activeToggles() == std::vector{Ref(this)}) return;

    // Must be set before the others are switched off: with two on, the earlier one is no longer
    // alone and passes the check above.
    isOn_ = on;
    ShowGraphic();
    // The loop runs over its own list, which the changes it makes do not alter. The others raise
    // their events before this one does.
    if (on && grouped && isActiveAndEnabled())
        for (const Ref<Toggle>& other : group->activeToggles())
            if (other && other.get() != this) other->Change(false, notify);
    if (notify) onValueChanged(on);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn_);
}

std::vector<Ref<Toggle>> ToggleGroup::activeToggles() const {
    std::vector<Ref<Toggle>> on;
    for (Toggle* toggle : Roster<Toggle>::all())
        if (toggle->isOn() && toggle->group.get() == this) on.emplace_back(toggle);
    return on;
}

}
