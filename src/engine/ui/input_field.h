#pragma once

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Engine {

/// A field for digits. A tap starts the editing and brings up a keypad; a keyboard works too.
class InputField final : public Selectable, public PointerClickReceiver {
public:
    Ref<Text> textComponent;
    /// Shows a star for each digit.
    bool masked = false;
    /// 0 is no limit.
    int characterLimit = 0;

    SceneEvent<std::string> onValueChanged;
    /// Raised by Enter, by the keypad's OK, and by a touch elsewhere.
    SceneEvent<std::string> onEndEdit;

    InputField() { transition = Transition::Tint; }

    const std::string& text() const { return text_; }
    /// Drops whatever is no digit, or is over the limit.
    void SetText(std::string text);

    bool isEditing() const { return bool(keypad); }
    void BeginEdit();
    void EndEdit();

    void Describe(Fields& field) override;

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override { BeginEdit(); }

    void Erase() { SetText(text_.substr(0, text_.size() - 1)); }
    bool IsTouchedElsewhere() const;
    void OpenKeypad();
    void CloseKeypad();
    void Show();

    std::string text_;
    Ref<Node> keypad;
};

}
