#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "minigames/group_a/ship_workshop/ships.h"

namespace Orbek::MiniGame13 {

class CharactersManager13;
class DragableItem;
class ScrollViewCustom;

/// The bench: hands each dropped leaf to Pimlo or Tavik, puts made parts on the ship, and sends it on a test drive.
class ShipBuilder final : public Engine::Component {
public:
    static constexpr float FlagMoveDuration = 0.52f;
    static constexpr float SmallThingX = 0.001f;
    static constexpr float BodyMoveDuration = 0.76f;
    static constexpr float ShipTestDriveSpeed = 0.8f;

    static inline Engine::Event<const ShipBuilding&> InstantiatedShipBuilding;
    /// The building; whether the part went onto the ship; the leaves' next main target, or -1 after a thrown item.
    static inline Engine::Event<const ShipBuilding&, bool, int> ItemBuilt;
    static inline Engine::Event<> ShipIsBuilt;
    static inline Engine::Event<> TestDriveFinished;
    static inline Engine::Event<> ChangeMovableSpriteToFlag;
    static inline Engine::Event<> ChangeMovableSpriteToShip;

    void SetTargetTemplate(const ShipTemplate& ship);
    void RestoreGarage();
    void TestShip();
    static Color ConvertItemColorToColor(ItemColor color);

    const ShipBuilding* Building() const { return _shipBuilding.get(); }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    void ItemSelectedHandler(DragableItem& item, TargetObject& target);
    void ItemBuiltHandler(const ShipBuilding&, bool, int);
    void RaiseItemBuilt(bool made, int switchTarget);
    void BuildBody(const Leaf& leaf);
    void BuildFlag(const Leaf& leaf);
    void BodyMakedGood();
    void FlagMakedGood(const Ref<Engine::SpriteRenderer>& slot, const Asset<Engine::Sprite>& picture);
    void PimloMakeBadBody(const Leaf& leaf);
    void TavikMakeBadFlag(const Leaf& leaf);
    /// The panel's leaf of this size and colour.
    const Leaf* FindLeaf(const Leaf& like) const;

    Ref<CharactersManager13> _characters;
    Ref<Engine::SpriteRenderer> _shipSpriteRenderer;
    Ref<Engine::SpriteRenderer> _leftFlagRenderer;
    Ref<Engine::SpriteRenderer> _leftSmallFlagRenderer;
    Ref<Engine::SpriteRenderer> _centerFlagRenderer;
    Ref<Engine::SpriteRenderer> _rightFlagRenderer;
    Ref<Engine::SpriteRenderer> _rightSmallFlagRenderer;
    Ref<Node> _ship;
    std::vector<Ref<Node>> _shipTestPath;
    Ref<Engine::SpriteRenderer> _badMakeShipSpriteRenderer;
    Ref<Engine::SpriteRenderer> _badMakeFlagSpriteRenderer;
    Ref<ScrollViewCustom> _scrollView;

    std::unique_ptr<ShipBuilding> _shipBuilding;
    int flagIndex = 0;
    bool _gameOver = false;
};

}
