#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/prelude.h"
#include "toolkit/common/not_implemented.h"

namespace Orbek {

class IRouletteItem {
public:
    virtual ~IRouletteItem() = default;

    /// What is moved and measured.
    virtual Ref<Node> GetTransform() const = 0;
    /// What is shown, hidden and faded.
    virtual Ref<Engine::SpriteRenderer> GetSpriteRenderer() const = 0;
};

/// A picture of a roulette: by default this node and its sprite.
class RouletteItem : public Engine::Component, public IRouletteItem {
public:
    Ref<Node> GetTransform() const override { return _itemHolder ? _itemHolder : Ref(node()); }
    Ref<Engine::SpriteRenderer> GetSpriteRenderer() const override;

    void Describe(Engine::Fields& field) override;

protected:
    Ref<Engine::SpriteRenderer> _itemSpriteRenderer;
    Ref<Node> _itemHolder;
};

/// Pictures that spin past and stop on a chosen one. A game's subclass fills the list.
class RouletteBase : public Engine::Component {
public:
    using Item = Ref<IRouletteItem>;

    enum class Direction { Left, Right };

    /// For a place in the row: wherever the shuffle puts it.
    static constexpr int anywhere = -1;

    std::vector<Item>& RouletteItems() { return _rouletteItems; }
    const Tween& TwistTween() const { return twistTween; }

    virtual void TwistRandom() = 0;
    virtual void TwistRandom(float inertia) = 0;
    virtual void TwistTo(Item item) = 0;
    virtual void TwistTo(Item item, Direction direction, int intoPos = anywhere) = 0;
    /// Leaves the pictures where they are.
    void StopTwist() { twistTween.Kill(); }

    void ShuffleList() { Random::Shuffle(_rouletteItems); }
    /// Then puts `to` at the index d / count * 10, or last if the list is too short for that.
    void ShuffleList(Item to, float d = anywhere);
    static Direction GetRandomDirection();

    void Describe(Engine::Fields& field) override { field("_inertia", _inertia); }

protected:
    /// Seconds of spinning for each unit of the chosen picture's x as it sets off.
    float _inertia = 0;
    std::vector<Item> _rouletteItems;
    /// The holder's x in the world at the end of the last twist that was not stopped.
    float twistedToPos = 0;
    Tween twistTween;
};

/// A kind of roulette that cannot spin yet.
class ScallingRouletee final : public RouletteBase {
public:
    void TwistRandom() override { throw NotImplementedError(); }
    void TwistRandom(float) override { throw NotImplementedError(); }
    void TwistTo(Item) override { throw NotImplementedError(); }
    void TwistTo(Item, Direction, int = anywhere) override { throw NotImplementedError(); }
};

}
