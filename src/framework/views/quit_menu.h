#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"

namespace Zelk {

class WarningPanel;

/// While it is enabled, the back key asks whether to quit.
class QuitMenu : public Engine::Component {
public:
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";

    /// Opens the question, or closes it if it is open.
    void ShowQuitDialogue();
    void HideDialogue();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnKeyPressed(Engine::Key key);

    Ref<WarningPanel> panel;
};

}
