/*
 * Keeps a scrolling strip of copied buttons and the length of its content in step. Adding and
 * removing save the scroll position, change `size` and lay the buttons out from zero; the position
 * must be saved first because sizing the content returns it to the start. Clicks look their button
 * up by sticker id, not by index, so a removal does not upset the others.
 */
#include "toolkit/pelkor_objects/list_controller.h"

namespace Pelkor {

using Engine::RectTransform;

void ButtonStrip::OnCreate() {
    buttons.clear();
    delta = element->size();
    // The step is the template's size plus the gap. On a vertical strip, a height of 100 and an
    // offset of 10 give a step of 110 and a first position of y = -55, half a step down.
    delta[int(axis)] += static_cast<float>(offset);
    e_Pos = axis == Axis::X ? Vec2(delta.x * 0.5f, 0) : Vec2(0, delta.y * -0.5f);
}

void ButtonStrip::AddToList(const MiniGame1::ShortInfoSticker& sticker, bool resetScrollbar) {
    AddWith(resetScrollbar, [&] { BuildElement(sticker); });
}

void ButtonStrip::AddWith(bool resetScrollbar, const std::function<void()>& build) {
    element->node().SetActive(true);
    SaveScroll();
    ++size;
    // Must run before `build`, as it leaves the cursor at the next free place. With two buttons
    // and a step of 110 the cursor ends at 220, so a third one goes to y = -55 - 220 = -275.
    LayOut();
    build();
    if (!resetScrollbar) RestoreScroll();
    element->node().SetActive(false);
}

void ButtonStrip::BuildElement(const MiniGame1::ShortInfoSticker& sticker) {
    const Ref<StickerBttnBase> button = AppendElement()->node().Get<StickerBttnBase>();
    // `Init` stores the name that `IndexOf` later compares, so a click can find this button.
    button->Init(sticker);
    SetMainButton(button->mainButton, sticker.id);
}

Ref<RectTransform> ButtonStrip::AppendElement() {
    const Ref<RectTransform> copy = element->node().Instantiate(scroll->content->node())->Get<RectTransform>();
    copy->node().SetLocalScale(1.f);
    copy->SetAnchoredPosition(cursorPosition());
    buttons.push_back(copy);
    return copy;
}

void ButtonStrip::UpdateList(int id) {
    const std::optional<std::size_t> index = IndexOf(id);
    if (!index) return;

    SaveScroll();
    buttons[*index]->node().Destroy();
    buttons.erase(buttons.begin() + static_cast<std::ptrdiff_t>(*index));
    --size;
    LayOut();
    RestoreScroll();
    ButtonRemoved(id, Title(id));
}

void ButtonStrip::ClearItemList() {
    size = 0;
    // The list is emptied before the first node is destroyed, so it never holds a button that this
    // loop has destroyed.
    for (const Ref<RectTransform>& button : std::exchange(buttons, {}))
        if (button) button->node().Destroy();
    RectContent();
}

void ButtonStrip::RectContent() {
    Vec2 contentSize = scroll->content->sizeDelta();
    // Only the length along the strip changes: three steps of 110 make 330.
    contentSize[int(axis)] = delta[int(axis)] * static_cast<float>(size);
    scroll->content->SetSizeDelta(contentSize);
    scroll->content->SetAnchoredPosition({0, 0});
}

// The buttons keep their places; only the content's length changes, and the scroll returns to the
// start.
void ButtonStrip::SetSize(int value) {
    size += value;
    RectContent();
}

void ButtonStrip::SetMainButton(const Ref<Engine::Button>& button, int value) {
    button->onClick.Add(this, [this, value] { GetCurrentButton(value); });
}

void ButtonStrip::SetRemoveButton(const Ref<Engine::Button>& button, int value) {
    button->onClick.Add(this, [this, value] { UpdateList(value); });
}

void ButtonStrip::GetCurrentButton(int id) {
    if (IndexOf(id)) ButtonPressed(id, Title(id));
}

void ButtonStrip::ButtonPressed(int id, const std::string& title) const {
    Log::Info("{} Выбран элемент списка -> '{}'. Идентификатор объекта: {}", ToString(), title, id);
}

void ButtonStrip::ButtonRemoved(int id, const std::string& title) const {
    Log::Info("{} Удален элемент списка -> '{}'. Идентификатор объекта: {}", ToString(), title, id);
}

std::string ButtonStrip::ToString() const {
    return fmt::format("{} ({})", node().name, Engine::TypeName(typeid(*this)));
}

void ButtonStrip::LayOut() {
    cursor() = 0;
    RectContent();
    for (const Ref<RectTransform>& button : buttons) {
        if (button) button->SetAnchoredPosition(cursorPosition());
        // An empty entry or a hidden button still takes up its step here, though hidden ones are
        // not counted in `size`.
        cursor() += delta[int(axis)];
    }
}

Vec2 ButtonStrip::cursorPosition() {
    // Y points up, so a vertical strip subtracts the cursor to go down.
    return e_Pos + (axis == Axis::X ? Vec2(cursor(), 0) : Vec2(0, -cursor()));
}

void ButtonStrip::SaveScroll() {
    vPos = scroll->normalizedPosition()[int(axis)];
}

void ButtonStrip::RestoreScroll() {
    if (axis == Axis::X)
        scroll->SetHorizontalNormalizedPosition(vPos);
    else
        scroll->SetVerticalNormalizedPosition(vPos);
}

std::optional<std::size_t> ButtonStrip::IndexOf(int id) const {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Ref<BttnController> button = buttons[i] ? buttons[i]->node().Get<BttnController>() : nullptr;
        // The first match wins if two buttons carry the same sticker; empty entries and nodes
        // without a controller are passed over.
        if (button && button->stickersName == StickersName(id)) return i;
    }
    Log::Warning("{} has no sticker with the id {}", ToString(), id);
    return std::nullopt;
}

void ButtonStrip::Describe(Engine::Fields& field) {
    field("scroll", scroll);
    field("element", element);
    field("offset", offset);
}

void ListController::ClearItemList() {
    ButtonStrip::ClearItemList();
    Log::Info("{} Все элементы списка удалены!", ToString());
}

}
