/*
 * Spins by moving the holder, not the pictures. A twist shuffles the list, lays the pictures out
 * in a row beyond the visible places, and slides the holder until the chosen one reaches the mark.
 * On each update of that tween the pictures near the mark are shown and faded by distance, and the
 * rest are switched off. Prepare should run once the list is filled, since the row's start depends
 * on the visible count.
 */
#include "toolkit/clouds_roulettes/swiping_roulette.h"

namespace Orbek {

void SwipingRoulette::TwistRandom() {
    const int count = static_cast<int>(_rouletteItems.size());
    // Leaves out the first quarter of the list as it stands before the shuffle: of 8 pictures,
    // indices 2 to 7 can be drawn.
    if (count > 2) TwistTo(_rouletteItems[Random::Range(count / 4, count)]);
}

void SwipingRoulette::TwistTo(Item item, Direction direction, int intoPos) {
    if (!item) return;
    StopTwist(); // A longer twist would otherwise outlast this one, and carry the row off its mark.
    UpdateDefaults();
    // Must come before the layout, which follows the list's order. It throws if a place is asked
    // for and the list lacks the item.
    ShuffleList(item, static_cast<float>(intoPos));
    PrepareItemsPositions(direction);

    const float itemX = item->GetTransform()->position().x;
    // With the mark at 0, the picture at 12 and the holder at -3, the holder goes to -15. An
    // inertia of 0.25 makes that 0.25 * 12 = 3 seconds.
    const float target = markX() - itemX + _itemsHolder->position().x;
    twistTween = Tween::MoveX(_itemsHolder, target, std::abs(_inertia * itemX))
                     .SetEase(Ease::Linear)
                     .OnUpdate(this, &SwipingRoulette::ShowVisibleItems)
                     .OnComplete(this, [this, target] { twistedToPos = target; });
}

void SwipingRoulette::PrepareItemsPositions(Direction direction) {
    // With the mark at 0, a spacing of 2 and 3 visible places, a row from the right starts at 8
    // and goes on to 10 and 12; one from the left starts at -8.
    const float first = GetPosition(direction);
    const float step = direction == Direction::Right ? _distance : -_distance;
    for (std::size_t k = 0; k < _rouletteItems.size(); ++k) {
        const Ref<Node> cell = _rouletteItems[k]->GetTransform();
        cell->SetPosition(Vec3(first + float(k) * step, cell->position().y, 0));
    }
}

void SwipingRoulette::ShowVisibleItems() {
    // If the last visible place is at 6 and both alpha settings are 1, this is 2 * (6 - 2) = 8,
    // and a picture 2 from the mark gets an alpha of 0.75.
    const float fadeReach = 2 * (GetPosition(false) - alphaDistance - alphaValue);
    for (const Item& item : _rouletteItems) {
        const auto picture = item->GetSpriteRenderer();
        picture->SetEnabled(IsItemInVisibleArea(item));
        if (!picture->isEnabled()) continue;

        const Vec2 fromMark = item->GetTransform()->position() - _centralItemPositon->position();
        picture->color.a = 1 - glm::length(fromMark) / fadeReach;
    }
}

bool SwipingRoulette::IsItemInVisibleArea(const Item& item) const {
    const auto visibleCount = static_cast<float>(_visibleItemsCount);
    const float mark = std::abs(markX());
    float reach = 2 * alphaDistance + (alphaDistance * visibleCount > 0 ? visibleCount : 1);
    if (reach < 0) reach = -mark;
    // With the mark at 0 this holds while |x| is at most twice the reach: 3 visible places and an
    // alphaDistance of 1 give a reach of 5, so pictures show up to 10 either way.
    return std::abs(reach - mark - std::abs(item->GetTransform()->position().x)) <= reach;
}

bool SwipingRoulette::IsItemInPosition(float x, const Item& item) const {
    return glm::distance(Vec2(item->GetTransform()->position()), Vec2(x, 0)) < _distance;
}

float SwipingRoulette::GetPosition(bool firstInvisible) const {
    return markX() + _distance * float(_visibleItemsCount) + (firstInvisible ? _distance : 0);
}

float SwipingRoulette::GetPosition(Direction direction) const {
    return direction == Direction::Right ? GetPosition() : -GetPosition();
}

void SwipingRoulette::Prepare() {
    const int count = static_cast<int>(_rouletteItems.size());
    // A negative count stands for the whole list; zero is kept.
    if (_visibleItemsCount < 0 || _visibleItemsCount > count) _visibleItemsCount = count;
}

void SwipingRoulette::HideItems() {
    _itemsHolder->SetLocalPosition(Vec3(_itemsHolderDefPosition, 0));
    for (const Item& item : _rouletteItems) item->GetSpriteRenderer()->SetEnabled(false);
}

void SwipingRoulette::ClearAll() {
    twistedToPos = 0;
    // Stopped before hiding, because a running twist would move the holder and show pictures
    // again.
    StopTwist();
    HideItems();
}

void SwipingRoulette::Describe(Engine::Fields& field) {
    RouletteBase::Describe(field);
    field("_visibleItemsCount", _visibleItemsCount);
    field("_distance", _distance);
    field("_itemsHolder", _itemsHolder);
    field("_centralItemPositon", _centralItemPositon);
    field("alphaDistance", alphaDistance);
    field("alphaValue", alphaValue);
}

}
