/*
 * Judges each dropped leaf against the mission's ship and keeps what has been made so far.
 * TargetTemplate has to be set first, because the setters compare the leaf with it. A leaf of the
 * wanted size and colour gives the building a part and its picture, and IsShipBuilt then compares
 * the collected parts with the target.
 */
#include "minigames/group_a/ship_workshop/ships.h"

#include "engine/core/names.h"
#include "minigames/group_a/ship_workshop/leaf_panel.h"

namespace Orbek::MiniGame13 {

std::string Flag::ToString() const {
    return fmt::format("{} {}", Engine::EnumName(Color), Engine::EnumName(Size));
}

bool ShipTemplate::SameShip(const ShipTemplate& other) const {
    return Size == other.Size && Color == other.Color && LeftFlag == other.LeftFlag &&
           CentralFlag == other.CentralFlag && RightFlag == other.RightFlag;
}

std::string ShipTemplate::ToString() const {
    return fmt::format("Ship template: {} {}, with flags: {}, {}, {}.", Engine::EnumName(Size), Engine::EnumName(Color),
                       LeftFlag.ToString(), CentralFlag.ToString(), RightFlag.ToString());
}

bool ShipBuilding::IsCorrectBody(const Leaf& leaf) const {
    return leaf.Size() == TargetTemplate.Size && leaf.Color() == TargetTemplate.Color;
}

void ShipBuilding::SetBody(const Leaf& leaf) {
    // A leaf that does not match only clears IsBody; Size, Color and BodySprite keep their values.
    IsBody = IsCorrectBody(leaf);
    if (!IsBody) return;
    Size = leaf.Size();
    Color = leaf.Color();
    BodySprite = leaf.Size() == ItemSize::Big ? leaf.ShipSprite() : leaf.ShipSpriteSmall();
}

bool ShipBuilding::IsCorrectFlag(const Leaf& leaf, const Flag& targetFlag) {
    return leaf.Size() == targetFlag.Size && leaf.Color() == targetFlag.Color;
}

bool ShipBuilding::SetFlag(const Leaf& leaf, const Flag& wanted, Flag& made, Asset<Engine::Sprite>& sprite) {
    // Nothing is written on a mismatch, so made and sprite stay as they were and only the caller's
    // mark turns false.
    if (!IsCorrectFlag(leaf, wanted)) return false;
    made = Flag(leaf.Size(), leaf.Color());
    sprite = leaf.Size() == ItemSize::Big ? leaf.FlagSprite() : leaf.FlagSpriteSmall();
    return true;
}

void ShipBuilding::SetLeftFlag(const Leaf& leaf) {
    IsLeftFlag = SetFlag(leaf, TargetTemplate.LeftFlag, LeftFlag, LeftFlagSprite);
}

void ShipBuilding::SetCentralFlag(const Leaf& leaf) {
    // A small hull wants (None, None) here, so the leaf is ignored and an untouched CentralFlag
    // still equals the target.
    if (TargetTemplate.Size != ItemSize::Big) return;
    IsCentralFlag = SetFlag(leaf, TargetTemplate.CentralFlag, CentralFlag, CentralFlagSprite);
}

void ShipBuilding::SetRightFlag(const Leaf& leaf) {
    IsRightFlag = SetFlag(leaf, TargetTemplate.RightFlag, RightFlag, RightFlagSprite);
}

bool ShipBuilding::IsShipBuilt() const {
    // Goes by sizes and colours, not by the Is marks: a part not yet made is None and differs from
    // a wanted one.
    return Size == TargetTemplate.Size && Color == TargetTemplate.Color && LeftFlag == TargetTemplate.LeftFlag &&
           CentralFlag == TargetTemplate.CentralFlag && RightFlag == TargetTemplate.RightFlag;
}

}
