#pragma once

#include "engine/graphics/sprite.h"
#include "engine/prelude.h"
#include "toolkit/dragdrop/drag_n_drop_3s.h"

#include <string>

namespace Orbek::MiniGame13 {

enum class ItemSize : int { Small, Big, None };
enum class ItemColor : int { Blue, Green, Orange, Red, Ultramarine, White, Yellow, None };

class Leaf;

/// A flag, or the size and colour of a hull: what a prompt asks for.
class Flag {
public:
    ItemSize Size = ItemSize::None;
    ItemColor Color = ItemColor::None;

    Flag() = default;
    Flag(ItemSize size, ItemColor color) : Size(size), Color(color) {}

    bool operator==(const Flag&) const = default;
    std::size_t Hash() const { return std::size_t(Size) * 31 + std::size_t(Color); }
    std::string ToString() const;
};

/// The ship that a mission asks for. A small hull has no central flag: (None, None).
class ShipTemplate {
public:
    ItemSize Size = ItemSize::None;
    ItemColor Color = ItemColor::None;
    Flag LeftFlag;
    Flag CentralFlag;
    Flag RightFlag;

    ShipTemplate() = default;
    ShipTemplate(ItemSize size, ItemColor color, Flag left, Flag central, Flag right)
        : Size(size), Color(color), LeftFlag(left), CentralFlag(central), RightFlag(right) {}
    virtual ~ShipTemplate() = default;

    /// The same hull and the same three flags.
    bool SameShip(const ShipTemplate& other) const;
    std::string ToString() const;
};

/// The ship on the bench: what has been made of it so far, against what the mission wants.
class ShipBuilding final : public ShipTemplate {
public:
    ShipTemplate TargetTemplate;

    bool IsBody = false;
    Asset<Engine::Sprite> BodySprite;
    bool IsLeftFlag = false;
    Asset<Engine::Sprite> LeftFlagSprite;
    bool IsCentralFlag = false;
    Asset<Engine::Sprite> CentralFlagSprite;
    bool IsRightFlag = false;
    Asset<Engine::Sprite> RightFlagSprite;

    bool IsCorrectBody(const Leaf& leaf) const;
    void SetBody(const Leaf& leaf);
    static bool IsCorrectFlag(const Leaf& leaf, const Flag& targetFlag);
    void SetLeftFlag(const Leaf& leaf);
    void SetCentralFlag(const Leaf& leaf);
    void SetRightFlag(const Leaf& leaf);
    bool IsShipBuilt() const;
    void SetTargetTemplate(const ShipTemplate& ship) { TargetTemplate = ship; }

private:
    /// Sets the flag when the leaf is the one wanted, and answers whether it was.
    static bool SetFlag(const Leaf& leaf, const Flag& wanted, Flag& made, Asset<Engine::Sprite>& sprite);
};

/// Where leaves are dropped: Pimlo makes hulls, Tavik flags.
class TargetObject final : public Engine::Component, public IDragNDrop3STarget {
public:
    enum class TargetType : int { Ship, Flag };

    TargetType Type = TargetType::Ship;

    void Describe(Engine::Fields& field) override { field("Type", Type); }
};

}
