/*
 * Picks the sprite that stands for a roulette item, and orders the list before a spin.
 */
#include "toolkit/clouds_roulettes/roulette_base.h"

namespace Orbek {

Ref<Engine::SpriteRenderer> RouletteItem::GetSpriteRenderer() const {
    return _itemSpriteRenderer ? _itemSpriteRenderer : node().Get<Engine::SpriteRenderer>();
}

void RouletteItem::Describe(Engine::Fields& field) {
    field("_itemSpriteRenderer", _itemSpriteRenderer);
    field("_itemHolder", _itemHolder);
}

void RouletteBase::ShuffleList(Item to, float d) {
    ShuffleList();
    if (d == anywhere) return;

    const auto chosen = std::ranges::find(_rouletteItems, to);
    if (chosen == _rouletteItems.end()) throw std::invalid_argument("the roulette does not hold that item");

    const auto count = static_cast<float>(_rouletteItems.size());
    // With 20 items, d = 4 gives 4 / 20 * 10 = 2; with 5 items it gives 8, held to the last index,
    // 4.
    const float index = std::clamp(std::floor(d / count * 10), 0.f, count - 1);
    std::swap(*chosen, _rouletteItems[static_cast<std::size_t>(index)]);
}

RouletteBase::Direction RouletteBase::GetRandomDirection() {
    // The integer range leaves out its upper bound, so the draw is -1 or 0.
    return Random::Range(-1, 1) == -1 ? Direction::Right : Direction::Left;
}

}
