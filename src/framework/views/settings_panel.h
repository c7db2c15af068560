#pragma once

#include "engine/ui/text.h"
#include "framework/views/dialogue_panel.h"

namespace Zelk {

/// The dialogue panel of the settings.
class SettingsPanel final : public DialoguePanel {
public:
    Engine::Event<bool>& OnSettingsShown = OnVisibleChanged;
};

/// Steps through the levels of graphics quality. The choice is stored at once, and applied when the menu closes.
class QualitySettingsMenu : public Engine::Component {
public:
    static constexpr const char* settingLevelPref = "QualitySettingsLevel";

    Ref<Engine::Text> levelName;
    /// Its right anchor shows the level.
    Ref<Engine::RectTransform> fillProgress;
    Ref<PointerClickHandler> increaseLevel;
    Ref<PointerClickHandler> decreaseLevel;

    int targetLevel() const { return targetLevel_; }
    void SetLevel(int level);
    void IncreaseLevel();
    void DecreseLevel();
    virtual std::string GetLevelName(int level) const;

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int targetLevel_ = 0;
    /// The highest level.
    int levelCount = 0;
};

/// The same, naming the levels in the player's language: "High" by the text "quality_high".
class LocalizedQualityMenu final : public QualitySettingsMenu {
public:
    std::string GetLevelName(int level) const override;

private:
    void OnEnable() override;
};

}
