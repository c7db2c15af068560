/*
 * A mission starts with the fruit kinds shuffled and one drawn for each panel cell, which
 * MissionInstantiated announces. When the game turns active, a pooled fruit of each drawn kind
 * fills a cell, and the panel jumps in. Each fruit passed to CollectFruit lowers its cell's count,
 * and once no count is above zero ItemsCollected makes the manager hide the panel and raise
 * MissionComplete. The cells' counts live in _itemsDictionary, which ShowPanel rebuilds, so the
 * queries for wanted kinds find nothing before it has run.
 */
#include "minigames/group_a/hidden_fruits/mission.h"

#include "audio/audio_controller.h"
#include "minigames/group_a/hidden_fruits/game_manager.h"
#include "shell/end_panel/micro_games_controller.h"
#include "toolkit/common/utils.h"

namespace Orbek::MiniGame2 {

void MissionPanelItem::Describe(Engine::Fields& field) {
    field("iconImage", iconImage);
    field("markerImage", markerImage);
    field("counterText", counterText);
}

void MissionPanelItem::OnCreate() {
    // Recorded at creation, before hiding shrinks the marker to zero. Read later, it could be
    // zero, and the marker would then grow to nothing.
    _markerScale = markerImage->node().localScale();
}

void MissionPanelItem::Change(FruitsTypes kind, const Asset<Engine::Sprite>& sprite) {
    _fruitType = kind;
    iconImage->sprite = sprite;
    iconImage->SetNativeSize();
    SetMarketVisible(false);
    SetIconVisible(true);
}

// Showing starts from zero scale so that the tick grows to its recorded size. Hiding keeps the
// image enabled until the shrink completes, or the animation would not be seen.
void MissionPanelItem::SetMarketVisible(bool visible) {
    const Ref<Node> marker = &markerImage->node();
    if (visible) {
        marker->SetLocalScale(0);
        markerImage->SetEnabled(true);
        Tween::Scale(marker, _markerScale, ScaleDuration);
    } else {
        Tween::Scale(marker, 0, ScaleDuration).OnComplete(this, [this] { markerImage->SetEnabled(false); });
    }
}

void MissionPanelItem::SetIconVisible(bool visible) {
    Tween::Scale(&iconImage->node(), visible ? 1.f : 0.f, ScaleDuration);
    counterText->SetEnabled(visible);
}

void MissionPanelItem::MarkAsComplete() {
    SetMarketVisible(true);
    SetIconVisible(false);
}

void MissionPanelItem::SetText(const std::string& text) {
    counterText->text = text;
}

void MissionPanel::Describe(Engine::Fields& field) {
    field("items", items);
    field("particlesPool", particlesPool);
}

void MissionPanel::OnCreate() {
    _panelVisible = node().Get<Panels::PanelVisibleJump>();
}

void MissionPanel::ShowPanel(const std::vector<Ref<FruitController>>& fruits) {
    _itemsDictionary.clear();
    // Stops at the shorter list. With four cells and three fruits, the fourth cell keeps its old
    // look and gets no entry, so it does not count towards completion.
    for (std::size_t i = 0; i < items.size() && i < fruits.size(); ++i) {
        items[i]->Change(fruits[i]->GetFruitType(), fruits[i]->GetSpriteRenderer()->sprite);
        items[i]->SetText(std::to_string(AmountOfCollectingToComplete));
        _itemsDictionary.emplace_back(items[i], AmountOfCollectingToComplete);
    }
    _panelVisible->Show();
}

void MissionPanel::Hide() {
    _panelVisible->Hide();
}

void MissionPanel::CollectFruit(IFruit& fruit) {
    const auto cell = std::ranges::find_if(
        _itemsDictionary, [&](const auto& entry) { return entry.first->GetFruitType() == fruit.GetFruitType(); });
    // A kind that no cell shows, or one already gathered, is dropped without sound or event. This
    // also keeps the count from going below zero.
    if (cell == _itemsDictionary.end() || cell->second == 0) return;

    MissionPanelItem& item = *cell->first;
    --cell->second;
    item.SetText(std::to_string(cell->second));
    AudioController::PlaySound("galo4ka");
    const Ref<Engine::ParticleSystem> burst = particlesPool->GetFromPool();
    burst->node().SetPosition(item.node().position());
    burst->Play();
    // The burst is held by the callback and goes back to the pool after one second, so the panel
    // need not keep track of it.
    Tween::DelayedCall(1, Clock::Real, this, [this, burst] { particlesPool->ReturnToPool(burst); });

    if (cell->second == 0) {
        item.SetMarketVisible(true);
        item.SetIconVisible(false);
    }
    // Raised after the count has dropped, so handlers that query the panel see the new state, and
    // before CheckCollecting, so the last fruit is reported ahead of ItemsCollected.
    ItemTypeCollected(fruit);
    CheckCollecting();
}

void MissionPanel::CheckCollecting() {
    // An empty list passes this test as well, since any_of over nothing is false. CollectFruit
    // gets here only after it has matched an entry.
    if (std::ranges::any_of(_itemsDictionary, [](const auto& entry) { return entry.second > 0; })) return;
    MicroGamesController::BonusStarsCount = 0;
    ItemsCollected();
}

Ref<Node> MissionPanel::GetFruitTarget(FruitsTypes kind) const {
    for (const auto& [item, count] : _itemsDictionary)
        if (count > 0 && item->GetFruitType() == kind) return &item->node();
    return nullptr;
}

std::vector<FruitsTypes> MissionPanel::GetFruitsToCollect() const {
    std::vector<FruitsTypes> kinds;
    for (const auto& [item, count] : _itemsDictionary)
        if (count > 0) kinds.push_back(item->GetFruitType());
    return kinds;
}

Ref<MissionPanelItem> MissionPanel::GetFirstToCollect() const {
    for (const auto& [item, count] : _itemsDictionary)
        if (count > 0) return item;
    return nullptr;
}

void MissionManager::Describe(Engine::Fields& field) {
    field("missionPanel", missionPanel);
    field("fruitsPool", fruitsPool);
}

void MissionManager::OnEnable() {
    Listen(GameManager::GameActive, &MissionManager::OnGameActive);
    Listen(MissionPanel::ItemsCollected, &MissionManager::OnItemsCollected);
}

void MissionManager::OnStart() {
    const std::vector<FruitsTypes> shuffled = Utils::Shuffle(fruitsPool->GetFruitsTypes()).ToList();
    const std::size_t cells = missionPanel->items.size();
    // Without this check the range below would run past the end of the shuffled kinds. With eight
    // kinds and three cells, the first three of the shuffled order are taken.
    if (shuffled.size() < cells)
        throw std::invalid_argument(
            fmt::format("The fruit pool has {} kinds for {} cells of the panel", shuffled.size(), cells));
    _typesToCollect.assign(shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(cells));
    MissionInstantiated(_typesToCollect);
}

void MissionManager::OnGameActive(bool active) {
    // OnStart must have drawn the kinds by now, otherwise the panel would be shown with no cells
    // filled.
    if (!active) return;
    AudioController::PlaySound("menu");
    std::vector<Ref<FruitController>> fruits;
    for (const FruitsTypes kind : _typesToCollect) fruits.push_back(fruitsPool->GetFromPool(kind));
    missionPanel->ShowPanel(fruits);
}

void MissionManager::OnItemsCollected() {
    AudioController::PlaySound("menu out");
    missionPanel->Hide();
    MissionComplete();
}

FruitsTypes MissionManager::GetLeftType() const {
    const Ref<MissionPanelItem> first = missionPanel->GetFirstToCollect();
    return first ? first->GetFruitType() : FruitsTypes::None;
}

}
