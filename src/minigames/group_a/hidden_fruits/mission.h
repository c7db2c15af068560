#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/group_a/hidden_fruits/fruits.h"
#include "toolkit/clouds_roulettes/sliding_panels.h"

namespace Orbek::MiniGame2 {

/// One cell of the panel: the picture of a kind, its count, and the tick that replaces both.
class MissionPanelItem final : public Engine::Component, public IFruit {
public:
    static constexpr float ScaleDuration = 1.0f;

    Ref<Engine::Image> iconImage;
    Ref<Engine::Image> markerImage;
    Ref<Engine::Text> counterText;

    void Change(FruitsTypes kind, const Asset<Engine::Sprite>& sprite);
    void SetMarketVisible(bool visible);
    void SetIconVisible(bool visible);
    void MarkAsComplete();
    void SetText(const std::string& text);

    FruitsTypes GetFruitType() const override { return _fruitType; }
    Ref<Engine::SpriteRenderer> GetSpriteRenderer() const override { return nullptr; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;

    FruitsTypes _fruitType = FruitsTypes::None;
    Vec3 _markerScale{1};
};

/// The kinds to find, one cell each, each wanted once.
class MissionPanel final : public Engine::Component {
public:
    static constexpr int AmountOfCollectingToComplete = 1;

    static inline Engine::Event<> ItemsCollected;
    static inline Engine::Event<IFruit&> ItemTypeCollected;

    std::vector<Ref<MissionPanelItem>> items;
    Ref<ParticlesPool> particlesPool;

    /// One fruit a cell, which lends the cell its picture.
    void ShowPanel(const std::vector<Ref<FruitController>>& fruits);
    void Hide();
    void CollectFruit(IFruit& fruit);
    void CheckCollecting();

    /// The cell that still wants that kind.
    Ref<Node> GetFruitTarget(FruitsTypes kind) const;
    /// In cell order.
    std::vector<FruitsTypes> GetFruitsToCollect() const;
    Ref<MissionPanelItem> GetFirstToCollect() const;
    int GetPanelCellsCount() const { return static_cast<int>(items.size()); }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;

    /// Empty until the panel is first filled.
    std::vector<std::pair<Ref<MissionPanelItem>, int>> _itemsDictionary;
    Ref<Panels::PanelVisibleJump> _panelVisible;
};

/// Draws the kinds to find and shows them once the game is on.
class MissionManager final : public Engine::Component {
public:
    static inline Engine::Event<std::vector<FruitsTypes>> MissionInstantiated;
    static inline Engine::Event<> MissionComplete;

    Ref<MissionPanel> missionPanel;
    Ref<FruitsPool> fruitsPool;

    /// The first kind still wanted, or None.
    FruitsTypes GetLeftType() const;
    std::vector<FruitsTypes> GetFruitsToCollect() const { return missionPanel->GetFruitsToCollect(); }
    const std::vector<FruitsTypes>& TypesToCollect() const { return _typesToCollect; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnStart() override;

    void OnGameActive(bool active);
    void OnItemsCollected();

    std::vector<FruitsTypes> _typesToCollect;
};

}
