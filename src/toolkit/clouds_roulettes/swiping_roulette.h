#pragma once

#include "toolkit/clouds_roulettes/roulette_base.h"

namespace Orbek {

/// A row of pictures that slides sideways at an even speed until the chosen one is on the mark.
/// It measures in the world, so spin it only while whatever holds it is at its full size.
class SwipingRoulette : public RouletteBase {
public:
    /// Does nothing with fewer than three pictures.
    void TwistRandom() override;
    void TwistRandom(float) override { throw NotImplementedError(); }
    void TwistTo(Item item) override { TwistTo(item, GetRandomDirection()); }
    /// The row comes in from the side that `direction` names. Without an item nothing happens.
    void TwistTo(Item item, Direction direction, int intoPos = anywhere) override;

    /// For when the list has been filled: holds the visible count to its length.
    virtual void Prepare();
    /// Also puts the holder back to rest.
    void HideItems();
    /// Stops, hides, and forgets where it had stopped.
    void ClearAll();
    void UpdateDefaults() { _itemsHolderDefPosition = restPosition; }

    /// The x of the last visible place on the right, or of the first beyond it.
    float GetPosition(bool firstInvisible = true) const;
    /// The x at which a row that comes from that side begins.
    float GetPosition(Direction direction) const;
    bool IsItemInPosition(float x, const Item& item) const;
    bool IsItemInVisibleArea(const Item& item) const;

    void Describe(Engine::Fields& field) override;

protected:
    static inline const Vec2 restPosition{-3, 0};

    int _visibleItemsCount = 0;
    /// Between neighbours.
    float _distance = 0;
    Ref<Node> _itemsHolder;
    /// The mark.
    Ref<Node> _centralItemPositon;
    /// The first widens the area in which pictures are shown; both sharpen their fading away from the mark.
    float alphaDistance = 0;
    float alphaValue = 0;
    Vec2 _itemsHolderDefPosition = restPosition;

private:
    float markX() const { return _centralItemPositon->position().x; }
    void PrepareItemsPositions(Direction direction);
    void ShowVisibleItems();
};

}
