/*
 * Lets the player step through quality levels while keeping the chosen level apart from the
 * applied one. OnCreate applies the stored level, OnEnable displays the device's level, and
 * OnDisable applies the choice. SetLevel updates the bar, the name and the preference together,
 * and the localized menu changes only how the name is found.
 */
#include "framework/views/settings_panel.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "framework/localization/localization_manager.h"

namespace Zelk {

using Engine::Device;
using Engine::Preferences;

void QualitySettingsMenu::SetLevel(int level) {
    targetLevel_ = level;
    // levelCount is the highest index, not the number of names: with six names it is 5, and level
    // 2 fills 0.4 of the bar. With a single name it is 0, and the bar is simply full.
    fillProgress->SetAnchorMax({levelCount > 0 ? float(level) / float(levelCount) : 1, 1});
    levelName->text = GetLevelName(level);
    Preferences::SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel() {
    if (targetLevel_ < levelCount) SetLevel(targetLevel_ + 1);
}

void QualitySettingsMenu::DecreseLevel() {
    if (targetLevel_ > 0) SetLevel(targetLevel_ - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const {
    // The level must be from 0 to levelCount, as at throws for an index outside the list.
    return Device::qualityNames().at(level);
}

void QualitySettingsMenu::Describe(Engine::Fields& field) {
    field("levelName", levelName);
    field("fillProgress", fillProgress);
    field("increaseLevel", increaseLevel);
    field("decreaseLevel", decreaseLevel);
    field.Method("SetLevel", this, &QualitySettingsMenu::SetLevel);
}

void QualitySettingsMenu::OnCreate() {
    Device::SetQualityLevel(Preferences::GetInt(settingLevelPref, Device::qualityLevel()));
    levelCount = static_cast<int>(Device::qualityNames().size()) - 1;
    increaseLevel->OnClick(this, &QualitySettingsMenu::IncreaseLevel);
    decreaseLevel->OnClick(this, &QualitySettingsMenu::DecreseLevel);
}

void QualitySettingsMenu::OnEnable() {
    SetLevel(Device::qualityLevel());
}

void QualitySettingsMenu::OnDisable() {
    Device::SetQualityLevel(targetLevel_);
}

std::string LocalizedQualityMenu::GetLevelName(int level) const {
    const std::string name = QualitySettingsMenu::GetLevelName(level);
    return LocalizationManager::GetString("quality_" + Engine::ToLower(name), name);
}

void LocalizedQualityMenu::OnEnable() {
    QualitySettingsMenu::OnEnable();
    // The name was written in the language of the moment, so it is looked up again once another
    // has loaded.
    Listen(LocalizationManager::OnLanguageLoaded, [this] { levelName->text = GetLevelName(targetLevel()); });
}

}
