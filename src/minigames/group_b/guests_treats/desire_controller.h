#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/text.h"
#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"
#include "toolkit/finger/finger_tutorial.h"
#include "toolkit/records/treats.h"

namespace Pelkor::MiniGame3 {
class TreatController;
}

namespace Pelkor {

/// A guest's wish: the treat's picture in a cloud over him, and the number still wanted beside it.
class DesireController final : public Engine::Component {
public:
    /// A tap has been judged: true for the treat wished for.
    static inline Engine::Event<bool> ShowEmoji;
    /// A wish has been shown: the treat's id.
    static inline Engine::Event<int> SelectRightTreat;
    static inline Engine::Event<> StopFingerTutorial;

    Ref<Engine::SpriteRenderer> treatRender;
    /// Over the guest, where the count is shown.
    Ref<Node> target;
    /// The count's marker, in a screen canvas.
    Ref<Node> filed;
    Ref<Engine::Text> txtCount;
    Treat treat;
    /// The treat on show, or -1 while none is.
    int TreatID = -1;
    Ref<Project::Shared::CloudPrompt::AniCloudPromptVisibility> cloud;

    void Show(const ShortInfoTreatinListTreat& wish);
    void UpdateCount(int value);
    void Check(TreatsName treat, const Engine::Delegate<bool>& callback);
    void Hide();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void ShowTreat();
};

}

namespace Pelkor::MiniGame3 {

/// Points at the wished treat on the table when the child has not found it for a while.
class TreatHelper final : public Engine::Component {
public:
    std::vector<Ref<TreatController>> Food;
    int _treatId = -1;
    Tween _helperTween;
    std::shared_ptr<Zelk_Tutorials::FingerTutorial> _fingerTutorial;

    void SelectRightTreat(int id);
    void StartFingerTutorial(const Ref<TreatController>& treat);
    void StopFingerTutorial();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
};

}
