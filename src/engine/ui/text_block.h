#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/alignment.h"
#include "engine/ui/markup.h"

#include <limits>

namespace Engine {

/// Letters broken into lines at one size, ready to be measured and drawn.
class TextBlock {
public:
    /// In ems. Tighter than the typeface's own, which leaves room for stacked accents.
    static constexpr float lineHeight = 1.2f;
    static constexpr float anyWidth = std::numeric_limits<float>::infinity();

    struct Ink {
        Color color;
        float outlineWidth = 0;
        Color outlineColor = Color::black;
    };

    TextBlock() = default;
    /// Lines break between words to stay within `width`, and inside a word that is wider by itself.
    TextBlock(std::vector<StyledLetter> letters, float fontSize, float width = anyWidth, float lineSpacing = 1);

    float fontSize() const { return fontSize_; }
    Vec2 size() const { return size_; }
    int lineCount() const { return static_cast<int>(lines.size()); }
    bool breaksWords() const { return breaksWords_; }

    /// The colour's alpha fades the outline and coloured letters too.
    void Draw(DrawList& list, const Matrix& toWorld, const Rect& rect, Align align, const Ink& ink) const;

private:
    struct Line {
        std::size_t begin, end;
        float width;
    };

    float Advance(std::size_t index) const;
    /// Adds the line that begins here, and answers where the next one does.
    std::size_t AddLine(std::size_t begin, float width);

    std::vector<StyledLetter> letters;
    std::vector<Line> lines;
    float fontSize_ = 0;
    float lineStep = 0;
    Vec2 size_{0};
    bool breaksWords_ = false;
};

}
