/*
 * Turns Escape into a toggle for a quit question: OnEnable registers and listens for the key, and
 * the panel field remembers the open question from one press to the next.
 */
#include "framework/views/quit_menu.h"

#include "engine/platform/application.h"
#include "framework/localization/localization_manager.h"
#include "framework/views/key_listener.h"
#include "framework/views/warning_panel.h"

namespace Zelk {

void QuitMenu::ShowQuitDialogue() {
    // The field is kept here, so a press during the closing animation only calls HideMessage
    // again, which then does nothing, and no second question opens.
    if (panel) return panel->HideMessage();
    panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false);
    panel->OnAccept(&Engine::Application::Quit, false).OnCancel(nullptr).OnFadeClick(nullptr, true);
}

void QuitMenu::HideDialogue() {
    if (panel) panel->HideMessage();
    panel = nullptr;
}

void QuitMenu::Describe(Engine::Fields& field) {
    field("localizationKey", localizationKey);
    field("defaultMessage", defaultMessage);
    field.Method("ShowQuitDialogue", this, &QuitMenu::ShowQuitDialogue);
    field.Method("HideDialogue", this, &QuitMenu::HideDialogue);
}

void QuitMenu::OnEnable() {
    KeyListener::AddKey(Engine::Key::Escape);
    Listen(KeyListener::OnKeyPressed, &QuitMenu::OnKeyPressed);
}

void QuitMenu::OnKeyPressed(Engine::Key key) {
    if (key == Engine::Key::Escape) ShowQuitDialogue();
}

}
