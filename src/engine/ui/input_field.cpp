/*
 * Edits a text of digits with a keypad that is built when editing begins and destroyed when it
 * ends. The digit keys and typed text both go through `SetText`, which filters the text, shows it
 * and tells the listeners. OK, Enter or a touch elsewhere ends the edit through `EndEdit`.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"

namespace Engine {

namespace {

constexpr int keypadOrder = 32767;
constexpr float keypadHeight = 170;
constexpr Color keypadColor = Color::FromBytes(40, 48, 64);
constexpr Color keyColor = Color::FromBytes(240, 243, 248);

// A key is an image with a button, and its label is a child stretched over it.
void AddKey(const Ref<Node>& row, const std::string& label, Action action) {
    const Ref<Node> key = Node::Create(label, row);
    key->Add<Image>()->color = keyColor;
    key->Add<Button>()->onClick.Add(std::move(action));

    const Ref<Text> text = Node::Create("Label", key)->Add<Text>();
    text->rectTransform().Stretch();
    text->text = label;
    text->fontSize = 64;
    text->color = keypadColor;
}

}

void InputField::SetText(std::string text) {
    // Other letters go before the text is cut, so they use up none of the limit: with a limit of
    // 3, "1a234" becomes "123". Only digits are left, so a byte is a character.
    std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
    if (characterLimit > 0) text = text.substr(0, characterLimit);
    // `OnUpdate` calls this in each frame of an edit, mostly with nothing typed; leaving here
    // keeps the listeners from being told each time.
    if (text == text_) return;
    text_ = text;
    Show();
    onValueChanged(text);
}

void InputField::BeginEdit() {
    // A second call must not open another keypad over the first.
    if (isEditing() || !IsInteractable()) return;
    OpenKeypad();
    Show();
}

void InputField::EndEdit() {
    if (!isEditing()) return;
    // The keypad goes first, so that listeners to the end of the edit find it closed.
    CloseKeypad();
    onEndEdit(text_);
}

void InputField::Describe(Fields& field) {
    Selectable::Describe(field);
    field("text", text_);
    field("textComponent", textComponent);
    field("masked", masked);
    field("characterLimit", characterLimit);
    field("onValueChanged", onValueChanged);
    field("onEndEdit", onEndEdit);
}

void InputField::OnUpdate() {
    // `Describe` hands over the fields without calling `Show`, so the shown text is brought up to
    // date here.
    Show();
    if (!isEditing()) return;
    SetText(text_ + Input::typedText());
    if (Input::KeyWentDown(Key::Backspace)) Erase();
    if (Input::KeyWentDown(Key::Enter) || IsTouchedElsewhere()) EndEdit();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Being disabled closes the keypad without calling `onEndEdit`.
    CloseKeypad();
}

bool InputField::IsTouchedElsewhere() const {
    if (!keypad || !Input::pointerWentDown()) return false;
    const Ref<Graphic> hit = Canvas::Pick(Input::pointerPosition());
    // A touch that hits no graphic counts as elsewhere; one on the field or its keypad does not.
    return !hit || !(hit->node().IsWithin(node()) || hit->node().IsWithin(*keypad));
}

// One row along the bottom, which hides little of the screen.
void InputField::OpenKeypad() {
    keypad = Node::Create("Keypad");
    keypad->Add<Canvas>()->sortingOrder = keypadOrder;

    const Ref<Node> row = Node::Create("Keys", keypad);
    row->Add<Image>()->color = keypadColor;
    const Ref<HorizontalLayout> layout = row->Add<HorizontalLayout>();
    layout->spacing = 12;
    layout->padding = {12, 12, 12, 12};
    // Anchored to the whole bottom edge, the row is as wide as the canvas and `keypadHeight` tall.
    layout->rectTransform().SetAnchors({0, 0}, {1, 0});
    layout->rectTransform().SetOffsets({0, 0}, {0, keypadHeight});

    // Each key keeps its own digit, but reads `text_` only when it is pressed.
    for (char digit : std::string_view("1234567890"))
        AddKey(row, {digit}, Action(this, [this, digit] { SetText(text_ + digit); }));
    AddKey(row, "←", Action(this, &InputField::Erase));
    AddKey(row, "OK", Action(this, &InputField::EndEdit));
}

void InputField::CloseKeypad() {
    // The member is cleared before the node is destroyed. With no keypad open, only the text is
    // refreshed.
    if (keypad) std::exchange(keypad, nullptr)->Destroy();
    Show();
}

void InputField::Show() {
    if (!textComponent) return;
    // A masked "123" shows as "***|" while it is edited; the bar is never part of `text_`.
    textComponent->text = (masked ? std::string(text_.size(), '*') : text_) + (isEditing() ? "|" : "");
}

}
