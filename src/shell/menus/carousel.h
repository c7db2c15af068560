#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "shell/scene_list/scenes.h"

/// An endless row of eight buttons that comes to rest with one of them in the centre.
class ScrollRectSnap_CS final : public Engine::Component {
public:
    /// The one created last.
    static inline Ref<ScrollRectSnap_CS> Instance;

    void StartDrag();
    void EndDrag() { dragging = false; }
    /// Counted from 1.
    void GoToButton(int buttonIndex) { GoToButtonMenu(buttonIndex - 1); }
    /// These answer whether that button was the selected one already. Scenes without a button change nothing.
    bool GoToButtonMenu(Zelk::Scenes target);
    bool GoToButtonMenu(int scene);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    void Measure(std::size_t index);
    void Snap();

    Ref<Engine::RectTransform> panel;
    std::vector<Ref<Engine::Button>> bttn;
    Ref<Engine::RectTransform> center;
    int StartButton = 1;
    float lerpSpeed = 5;
    bool targetNearestButton = true;
    /// Otherwise buttons fade with their distance from the centre.
    bool isAllVisible = false;

    /// From each button to the centre, in the world: as a length, and with its sign.
    std::vector<float> distance, distReposition;
    int bttnDistance = 0;
    int bttnLenght = 0;
    int minButtonNum = 0;
    bool dragging = false;
    bool messageSend = false;
};

/// Stores the button at which the carousel will start.
class SelectLevels final : public Engine::Component {
public:
    void SetSelectLevel();

    void Describe(Engine::Fields& field) override;

private:
    int level = 0;
};
