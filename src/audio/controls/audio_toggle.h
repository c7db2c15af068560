#pragma once

#include "framework/views/control_handlers.h"

namespace Zelk::Audio {

/// A sound or vibration switch of a settings panel. The toggle is on while its subject is silenced.
class AudioToggle final : public ToggleButton {
public:
    /// `Sounds` is everything that is heard. It and `Vibro` are stored; a group is muted for this run only.
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

    Toggles ToggleType = Toggles::MusicDeprecated;

    /// Shows the present state.
    void SetValues();
    void OnValueChanged(bool param) override;

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override { SetValues(); }

    bool isSilenced() const;

    /// False while the toggle is being set from the state, so that it does not write the state back.
    bool active = false;
};

}
