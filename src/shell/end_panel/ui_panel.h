#pragma once

#include "engine/animator/animator.h"
#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

/// The panel with which every game ends: the stars earned, then the bonus game, and buttons to leave or play again.
class UIPanel : public Engine::Component {
public:
    static inline Engine::Event<> BeforeSwitchingScenes;
    static inline Engine::Event<> StartMicroGame;
    static inline Engine::Event<> ShowMainStars;

    /// Ends the game. Set `MicroGamesController::BonusStarsCount` first. A second call does nothing.
    void Show();
    /// A panel that is shown stays, so this only takes the banner away before then.
    void Hide() { SetPanelActive(false); }
    bool isShown() const { return _contentPanel->isActive(); }

    virtual void GoToScene();
    virtual void ReloadScene();

    /// An endless pulse of the "well done" picture.
    void WellDoneAnimation();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    void SetPanelActive(bool v);
    void ShowButtons(bool value);
    void LocalizeWellDone();

    Ref<Node> _fade;
    Ref<Node> _contentPanel;
    Ref<Node> _wellDone;
    Ref<Node> _light;
    Ref<Node> _buttonsPosition;
    Ref<Engine::Button> _reloadGame;
    Ref<Engine::Button> _switchScene;
    Ref<Engine::Animator> _buttonAnimator;
    Ref<Engine::Image> _wellDoneImage;
    Asset<Engine::Sprite> _wellDoneImageRu;
    Asset<Engine::Sprite> _wellDoneImageEn;
};
