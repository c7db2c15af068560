/*
 * Lays its text out on demand and keeps the result. Drawing, `block` and `preferredSize` all go
 * through `measured`, which builds new lines only when something they depend on has changed.
 */
#include "engine/ui/text.h"

namespace Engine {

void Text::Draw(DrawList& list, const Matrix& toWorld, Color shade) const {
    block().Draw(list, toWorld, rectTransform().rect(), alignment, {shade, outlineWidth, outlineColor});
}

void Text::Describe(Fields& field) {
    Graphic::Describe(field);
    field("text", text);
    field("fontSize", fontSize);
    field("bold", bold);
    field("alignment", alignment);
    field("wrap", wrap);
    field("richText", richText);
    field("lineSpacing", lineSpacing);
    field("bestFit", bestFit);
    field("minSize", minSize);
    field("maxSize", maxSize);
    field("outlineWidth", outlineWidth);
    field("outlineColor", outlineColor);
}

const Text::Measured& Text::measured() const {
    const Vec2 room = rectTransform().size();
    // Holds references, so checking the cache copies no text. Whatever affects the layout must be
    // listed here, or stale lines stay; alignment, colours and outline matter only to drawing.
    const auto from = std::tie(text, room, fontSize, lineSpacing, bold, wrap, richText, bestFit, minSize, maxSize);
    if (cache && cache->from == from) return *cache;

    const std::vector<StyledLetter> letters = ReadLetters(text, richText, bold);
    const auto setAt = [&](float size) {
        return TextBlock(letters, size, wrap ? room.x : TextBlock::anyWidth, lineSpacing);
    };

    // Halves the range between a size taken to fit and one too large: 10 and 40 try 25 first.
    // `minSize` itself is not tried, and remains when nothing fits.
    int fitting = minSize;
    for (int tooLarge = maxSize + 1; bestFit && tooLarge - fitting > 1;) {
        const int size = (fitting + tooLarge) / 2;
        const TextBlock trial = setAt(float(size));
        const bool fits = !trial.breaksWords() && glm::all(glm::lessThanEqual(trial.size(), room));
        (fits ? fitting : tooLarge) = size;
    }

    // Both use `fontSize`, even when the best fit shows another size.
    const Vec2 preferred(TextBlock(letters, fontSize).size().x, setAt(fontSize).size().y);
    return cache.emplace(Measured{from, setAt(bestFit ? float(fitting) : fontSize), preferred});
}

}
