#pragma once

#include "minigames/group_a/contours/contour_controller.h"

namespace Project::Scripts::MiniGame5 {

/// The game's flow: the chooser, then one contour whose dots pop up, answer each step, and at the close show the
/// picture. The choice lasts for the run, so a replay or a later visit goes straight back to the same contour.
class MiniGame5MissionManager final : public Engine::Component {
public:
    static constexpr int PointSelectedTweenID = 2;
    static constexpr float ScalePointDuration = 0.26f;
    static constexpr float PlaySoundDuration = 0.13f;
    static constexpr float CharacterScaleDuration = 0.7f;

    static inline bool _levelSelected = false;
    static inline int _levelId = 0;
    /// The dots are up and the point may be dragged; the picture is out and the contour is stored.
    static inline Engine::Event<> MissionReady;
    static inline Engine::Event<> MissionComplete;

    /// For the back button: from a contour to the chooser, and from the chooser to the list of games.
    void BackButton();
    /// Forgets the choice.
    static void ClearLevel();

    const Ref<Controllers::ContourController>& Contour() const { return _contourController; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override;

    void SelectLevel(int contourIndex);
    void LoadLevel();
    void PopUp();
    void Ready();

    void OnContourStepSelected(std::vector<Ref<Controllers::TargetPoint>> dots);
    void OnContourStepComplete(Ref<Controllers::TargetPoint> dot);
    void OnContourComplete();
    void HideContour();
    void Finish();
    void Unsubscribe();

    Ref<Node> _choisePanel;
    /// By contour number.
    std::vector<Ref<Node>> contourControllers;
    Ref<Node> numberTemplate;
    Ref<Node> numbersHolder;
    Ref<Controllers::ContourController> _contourController;
    /// The dots' numbers, by id.
    std::vector<Ref<Node>> _labels;
    Vec3 _deactivatedPointScale{0.9f, 0.9f, 0};
};

}
