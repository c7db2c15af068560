#pragma once

#include "minigames/group_a/ship_workshop/ship_builder.h"
#include "toolkit/clouds_roulettes/ani_cloud_prompt_visibility.h"
#include "toolkit/clouds_roulettes/swiping_roulette.h"
#include "toolkit/common/ready_gate.h"
#include "toolkit/finger/finger_tutorial.h"

#include <optional>

namespace Orbek::MiniGame13 {

class CharactersManager13;
class ScrollViewCustom;

enum class FingerPosition : int { Pimlo, Tavik };

/// A picture in a cloud, of a paper of some size and colour.
class RouletteItem13 final : public RouletteItem {
public:
    ItemSize TargetSize = ItemSize::None;
    ItemColor TargetColor = ItemColor::None;

    /// The picture, when it is drawn by a child rather than by this node.
    void ShowOn(const Ref<Engine::SpriteRenderer>& picture) { _itemSpriteRenderer = picture; }

    void Describe(Engine::Fields& field) override;
};

/// A cloud's roulette of the strip's papers, which spins to the one wanted.
class SwipingRoulette13 : public SwipingRoulette {
public:
    std::string FlagsSortingLayerName = "Default";
    int FlagsSortingOrder = -3;

    void TwistTo(ItemSize size, ItemColor color);
    /// Whether the last spin that came to its end stopped on this paper.
    bool IsTwistTo(ItemSize size, ItemColor color) const;
    Ref<RouletteItem13> FindRouletteItem(ItemSize size, ItemColor color) const;
    void InstantiateItems();
    virtual void InstantiateItem(const Leaf&) {}
    void ScrollViewReadyHandler(ITrigger&) { InstantiateItems(); }

    void Describe(Engine::Fields& field) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// A hidden, masked picture under the holder.
    void MakeCell(const std::string& name, const Leaf& leaf, const Asset<Engine::Sprite>& picture);

    Ref<ScrollViewCustom> _scrollView;
    Direction _direction = Direction::Right;
};

class SwipingRouletteFlags final : public SwipingRoulette13 {
public:
    void InstantiateItem(const Leaf& leaf) override;
};

class SwipingRouletteShips final : public SwipingRoulette13 {
public:
    void InstantiateItem(const Leaf& leaf) override;
};

/// The clouds over the two: Pimlo's shows the hull wanted, Tavik's the next flag.
class MiniGame13Tutorial final : public Engine::Component, public ITrigger {
public:
    static inline Engine::Event<FingerPosition> OnFingerStart;
    static inline Engine::Event<> OnFingerStop;

    static constexpr float TipDelay = 0.4f;
    static constexpr float FlagSpinDelay = 0.2f;
    static constexpr float HappyDelay = 2;

    void ShowCloudPrompt();
    void ShowShipPrompt();
    void ShowFlagPrompt();
    std::optional<Flag> GetFlagTip() const;
    Tween ShowNextShipTip();
    Tween ShowNextFlagTip();
    void HideTip();
    void HideTipsItems();
    void CharactersHappy();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void InstantiatedShipBuildingHandler(const ShipBuilding& building);
    void ItemBuiltHandler(const ShipBuilding& building, bool made, int switchTarget);
    void ShipIsBuiltHandler();
    void HideCloudPromptHandler() { HideTip(); }
    void TavikCloudVisibilityHandler(bool visible);
    void PimloCloudVisibilityHandler(bool visible);

    Ref<Project::Shared::CloudPrompt::AniCloudPromptVisibility> tavikCloudVisibility;
    Ref<Project::Shared::CloudPrompt::AniCloudPromptVisibility> pimloCloudVisibility;
    Ref<SwipingRouletteFlags> tavikCloudContent;
    Ref<SwipingRouletteShips> pimloCloudContent;

    Ref<CharactersManager13> _characters;
    ShipTemplate _targetShip;
    /// A copy: the builder replaces its building with each new ship.
    std::optional<ShipBuilding> _currentShip;
    Flag _currentTipShip;
    Flag _currentTipFlag;
    Tween _tipTween;
};

/// Six seconds after a prompt, a finger shows the move: the strip, a drag up to the character, a tap on him.
class MiniGame13FingerTutorial final : public Engine::Component {
public:
    static constexpr float Delay = 6;

    void StartFingerTutorial(FingerPosition position);
    void StopFingerTutorial();

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnDestroy() override { StopFingerTutorial(); }
    void Play(Vec3 character);

    Ref<Node> _fingerPanel;
    Ref<Node> _fingerPimlo;
    Ref<Node> _fingerTavik;
    Tween _fingerTutorial;
    std::shared_ptr<FingerTutorial> _finger;
};

/// Ships that sail across the pond behind the bench, up to three at a time, each on a path of its own.
class BackgroundShipsFloating final : public Engine::Component {
public:
    static constexpr int MostSailing = 3;
    static constexpr float LayersPeriod = 1.4f;

    void PreparePaths();
    void SendShipToSail();
    /// A ship that is not sailing, or none when all are.
    Ref<Node> GetRandomShip() const;
    /// The first free path, else 0.
    int GetRandomPathId() const;
    Engine::Routine CheckShipsLayers();

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { PreparePaths(); }
    void OnStart() override;
    void OnDestroy() override;

    float _shipsSpeed = 1;
    std::vector<Ref<Node>> _paths;
    std::vector<Ref<Node>> _ships;

    std::map<int, std::vector<Vec3>> _pathsDictionary;
    std::map<int, Ref<Node>> _pathsLocking;
    std::map<const Node*, std::vector<Ref<Engine::SpriteRenderer>>> _shipsRenderers;
    Engine::RoutineHandle _layersChecker;
};

}
