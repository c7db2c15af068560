#pragma once

#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"
#include "toolkit/effects/background_sound.h"
#include "toolkit/finger/finger_tutorial.h"
#include "toolkit/timers_hints/helper_item.h"

class UIPanel;

namespace Project::Scripts::MiniGame5 {

class MiniGame5MissionManager;

/// The tune of the game.
class MiniGame5BackgroundSound final : public Orbek::BackgroundSoundBase {
public:
    enum class Sound { None, BackgroundMusic };

    Sound sound = Sound::None;

    static std::string ClipOf(Sound source);

    void Describe(Engine::Fields& field) override;

private:
    void OnStart() override { PlaySound(ClipOf(sound)); }
};

/// Shows a child who waits which dot the point should go to next.
class MiniGame5Helper final : public Engine::Component, public Orbek::IHelperItem {
public:
    static constexpr int fingerSortingOrder = 29;
    static constexpr int pulses = 3;
    static constexpr int taps = 3;

    void ShowTip() override;
    void StopTip() override;
    void OnRestoreHelper() override {}
    void DoInsteadPlayer() override {}

    void Active() { ActiveHelper(); }
    void Inactive() { InactiveHelper(); }

    void Describe(Engine::Fields& field) override { field("_missionManager", _missionManager); }

private:
    void OnDestroy() override { StopTip(); }

    Ref<MiniGame5MissionManager> _missionManager;
    std::shared_ptr<FingerTutorial> _fingerTutorial;
};

/// The friends who watch the drawing, and cheer when the picture is out.
class MiniGame5Onlookers final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void Cheer();

    std::vector<Ref<Engine::SkeletonAnimation>> friends;
    std::vector<std::string> cheers;
    std::string rest = "Idle1";
};

/// Ends the game once the picture is out, with every star.
class MiniGame5Manager final : public Engine::Component {
public:
    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnDestroy() override;

    void OnMissionComplete();

    Ref<UIPanel> winPanel;
    Ref<MiniGame5MissionManager> missionManager;
    Ref<MiniGame5Helper> helper;
    Ref<MiniGame5BackgroundSound> backgroundSound;
};

}
