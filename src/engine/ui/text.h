#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text_block.h"

namespace Engine {

/// Writes in the game's typeface, sharp at any size. What does not fit the rectangle's height runs over.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 40;
    bool bold = false;
    Align alignment = Align::MiddleCenter;
    /// Whether lines break at the rectangle's width.
    bool wrap = true;
    /// Whether <b> and <color=…> are obeyed.
    bool richText = true;
    float lineSpacing = 1;

    /// Uses, in place of `fontSize`, the largest size between these two at which the text fits with whole words.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    float outlineWidth = 0;
    Color outlineColor = Color::black;

    /// The lines as they are now shown.
    const TextBlock& block() const { return measured().shown; }
    /// Its width unbroken, and its height at the rectangle's width.
    Vec2 preferredSize() const override { return measured().preferredSize; }

    void Draw(DrawList& list, const Matrix& toWorld, Color shade) const override;
    void Describe(Fields& field) override;

private:
    /// The lines, with everything that they were made from.
    struct Measured {
        std::tuple<std::string, Vec2, float, float, bool, bool, bool, bool, int, int> from;
        TextBlock shown;
        Vec2 preferredSize{0};
    };

    const Measured& measured() const;

    mutable std::optional<Measured> cache;
};

}
