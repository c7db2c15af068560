#include "drive/player.h"
#include "minigames/group_a/ship_workshop/game_manager.h"
#include "minigames/group_a/ship_workshop/leaf_panel.h"

namespace Drive {

namespace {

using namespace Orbek::MiniGame13;

/// Reads what the ship on the bench still lacks, finds that paper in the strip, scrolls it into reach if need be, and
/// drags it up to Pimlo for a hull or to Tavik for a flag.
class ShipWorkshopPlayer final : public Player {
    bool starsDependOnPlay() const override { return true; }

    void TakeTurn() override {
        const auto builder = The<ShipBuilder>();
        const auto panel = The<ScrollViewCustom>();
        if (!builder || !panel || !builder->Building() || !panel->IsShown()) return;
        const ShipBuilding& ship = *builder->Building();
        if (ship.IsShipBuilt() || !Orbek::DragNDrop3SManager::IsActive) return;

        const bool hull = !ship.IsBody;
        const Flag wanted = Wanted(ship);
        const auto targets = All<TargetObject>();
        const auto targetOf = [&](TargetObject::TargetType type) {
            return *std::ranges::find_if(targets, [&](const auto& each) { return each->Type == type; });
        };
        Ref<Leaf> paper;
        Ref<TargetObject> target = targetOf(hull ? TargetObject::TargetType::Ship : TargetObject::TargetType::Flag);
        if (Blunders()) {
            paper = AnyOf(panel->Leaves());
            target = AnyOf(targets);
        } else {
            for (const Ref<Leaf>& each : panel->Leaves())
                if (each->Size() == wanted.Size && each->Color() == wanted.Color) paper = each;
        }
        if (!paper || !ShowsPictureFor(*paper, hull)) return;

        const Vec2 area = panel->Area()->node().position();
        const float reach = panel->Area()->areaSize.x - 1.2f;
        const float offset = paper->node().position().x - area.x;
        if (std::abs(offset) > reach) return Scroll(area, offset);
        Carry(paper, target);
    }

    static Flag Wanted(const ShipBuilding& ship) {
        const ShipTemplate& target = ship.TargetTemplate;
        if (!ship.IsBody) return {target.Size, target.Color};
        if (!ship.IsLeftFlag) return target.LeftFlag;
        if (target.Size == ItemSize::Big && !ship.IsCentralFlag) return target.CentralFlag;
        return target.RightFlag;
    }

    /// The strip changes its pictures a moment after the hull is made.
    static bool ShowsPictureFor(const Leaf& paper, bool hull) {
        const bool big = paper.Size() == ItemSize::Big;
        const auto& wanted = hull ? (big ? paper.ShipSprite() : paper.ShipSpriteSmall())
                                  : (big ? paper.FlagSprite() : paper.FlagSpriteSmall());
        return paper.SelfImage()->sprite == wanted;
    }

    /// A swipe along the strip, towards the paper that is out of reach.
    void Scroll(Vec2 area, float offset) {
        const float side = offset > 0 ? 1.f : -1.f;
        const Vec2 from = Spot(area + Vec2(side * 4.5f, 0)).pixels();
        const Vec2 to = Spot(area - Vec2(side * 4.5f, 0)).pixels();
        hands().Down(from);
        Wait(0.05f);
        hands().Slide([=] { return to; }, 0.7f);
        Wait(0.1f);
        hands().Up();
        Wait(1.2f);
    }

    /// Lifts the paper out of the strip before heading for the character, so that the strip does not take the swipe.
    void Carry(const Ref<Leaf>& paper, const Ref<TargetObject>& target) {
        const Spot from(paper);
        const Vec2 start = from.pixels();
        const Vec2 lifted = start - Vec2(0, 90);
        const Spot to(target);
        const float share = Blunders() ? hands().Roll(0.2f, 0.5f) : 1;
        hands().Down(start);
        Wait(0.05f);
        hands().Slide([=] { return lifted; }, 0.25f);
        hands().Slide([&] { return Engine::Lerp(lifted, to.pixels(), share); }, 0.7f * share);
        Wait(0.35f);
        hands().Up();
    }
};

}

std::unique_ptr<Player> MakeShipWorkshopPlayer() {
    return std::make_unique<ShipWorkshopPlayer>();
}

}
