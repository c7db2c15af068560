/*
 * Lays out the wishes in a scrolling row and counts them down as the walker is handed objects.
 * AddToList makes room and places the buttons, then BuildElement copies the template for the new
 * one. Later each button hears PersonageController::OnCheckObject in ChangeCount and has to answer
 * it once, yes or no, because the walker waits for as many answers as the list has buttons.
 */
#include "minigames/group_b/walking_berries/wanted_list.h"

#include "minigames/group_b/walking_berries/personage.h"

namespace Pelkor::MiniGame2 {

using Engine::RectTransform;

void BttnController::Init(const Berry& berry, int count) {
    shortInfo = berry;
    objectsName = ObjectsName(berry.id);
    stickersName = StickersName(berry.id); // The list finds its buttons by it.
    ico->sprite = berry.ico;
    counter = count;
    textCount->text = fmt::format("{}", counter);
    if (done) done->SetActive(false);
    if (badge) badge->SetActive(true);
}

void BttnController::OnEnable() {
    Listen(PersonageController::OnCheckObject, &BttnController::ChangeCount);
}

void BttnController::ChangeCount(const ShortInfoObject& info, const Engine::Delegate<bool>& answer) {
    // A wish already met refuses further berries of its kind, so the count can't go below 0 and
    // the wish is reported met just once.
    const bool wanted = info.id == shortInfo.id && counter > 0;
    if (wanted) {
        --counter;
        textCount->text = fmt::format("{}", counter);
        Tween::PunchScale(node(), Vec3(0.25f), 0.4f, 6);
        if (counter == 0) {
            if (done) done->SetActive(true);
            if (badge) badge->SetActive(false); // the tick takes the place of the 0
            OnDecrementElements();
        }
    }
    // Refusals are answered as well; without them the walker's count would not reach 0 and he
    // would neither eat nor throw.
    if (answer) answer(wanted);
}

void BttnController::Describe(Engine::Fields& field) {
    Pelkor::BttnController::Describe(field);
    field("objectsName", objectsName);
    field("textCount", textCount);
    field("counter", counter);
    field("done", done);
    field("badge", badge);
}

void ListController::OnCreate() {
    HListController::OnCreate();
    // The first list made keeps the place; a later one doesn't replace it.
    if (!Instance) Instance = this;
}

void ListController::AddToList(const Berry& berry, int count, bool resetScrollbar) {
    // The template is shown while it is copied and hidden again at the end.
    element->node().SetActive(true);
    // Read before RectContent, which moves the content back to its start.
    const float savedScroll = scroll->horizontalNormalizedPosition();
    // Raised first, so that the content's width already has room for the new button.
    ++size;
    curX = 0;
    RectContent();
    for (const Ref<RectTransform>& button : buttons) {
        if (button) button->SetAnchoredPosition({e_Pos.x - curX, e_Pos.y});
        // curX runs negative and is subtracted, so places grow to the right: with e_Pos.x 50 and
        // delta.x 100, two buttons stand at 50 and 150, and BuildElement puts the new one at 250.
        curX -= delta.x;
        Log::Info("{} offset {}", ToString(), curX);
    }
    BuildElement(berry, count);
    if (!resetScrollbar) scroll->SetHorizontalNormalizedPosition(savedScroll);
    element->node().SetActive(false);
}

void ListController::BuildElement(const Berry& berry, int count) {
    const Ref<Node> copy = element->node().Instantiate(scroll->content->node());
    copy->SetLocalScale(1.f);
    const Ref<RectTransform> rect = copy->Get<RectTransform>();
    rect->SetAnchoredPosition({e_Pos.x - curX, e_Pos.y});
    const Ref<BttnController> button = copy->Get<BttnController>();
    button->Init(berry, count);
    SetMainButton(button->mainButton, berry.id);
    // The size of this vector is also the number of wishes to meet and of answers the walker
    // expects.
    buttons.push_back(rect);
}

void ListController::RectContent() {
    Vec2 contentSize = scroll->content->sizeDelta();
    contentSize.x = delta.x * static_cast<float>(size);
    // Three buttons 100 apart with padding of 10 on both sides make a content 320 wide.
    if (layoutGroup) contentSize.x += layoutGroup->padding.left + layoutGroup->padding.right;
    scroll->content->SetSizeDelta(contentSize);
    scroll->content->SetAnchoredPosition({0, 0});
}

void ListController::Describe(Engine::Fields& field) {
    HListController::Describe(field);
    field("layoutGroup", layoutGroup);
}

}
