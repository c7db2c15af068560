/*
 * Breaks letters into lines once, on construction, and can then draw them into any rectangle.
 * `AddLine` is called until it answers a place past the end, and leaves the lines and the widest
 * width behind. Measuring and drawing step by the same `Advance`, so the letters land where the
 * breaks assumed.
 */
#include "engine/ui/text_block.h"

#include "engine/ui/font.h"

namespace Engine {

namespace {

/// Below the top of a line, in ems; it puts capitals and digits in the line's middle.
constexpr float baseline = 0.95f;
/// Lets a text fit a rectangle that was sized from it.
constexpr float slack = 0.01f;

}

TextBlock::TextBlock(std::vector<StyledLetter> text, float fontSize, float width, float lineSpacing)
    : letters(std::move(text)), fontSize_(fontSize), lineStep(fontSize * lineHeight * lineSpacing) {
    if (letters.empty()) return;
    // The end itself is still a valid start, so a text that ends in a line break gets an empty
    // last line.
    for (std::size_t begin = 0; begin <= letters.size();) begin = AddLine(begin, width + slack);
    // Line spacing counts only between lines: two lines at size 40 and spacing 1.5 take 48 + 72 =
    // 120.
    size_.y = fontSize * lineHeight + lineStep * float(lines.size() - 1);
}

float TextBlock::Advance(std::size_t index) const {
    return Font::Get(letters[index].bold).Advance(letters[index].code) * fontSize_;
}

std::size_t TextBlock::AddLine(std::size_t begin, float width) {
    const auto add = [&](const Line& line, std::size_t skipped) {
        lines.push_back(line);
        size_.x = std::max(size_.x, line.width);
        return line.end + skipped;
    };

    Line line{begin, begin, 0}; // Its width leaves out the blanks at its end.
    std::optional<Line> toLastBlank;
    for (float pen = 0; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
        pen += Advance(line.end);
        if (letters[line.end].code == ' ') {
            // Remembers the line as it stands before this blank. Blanks at the start of a line
            // offer no break.
            if (line.width > 0) toLastBlank = line;
        } else if (pen <= width || line.end == begin) {
            // The first letter is taken even if it is too wide; otherwise the line would stay
            // empty and the constructor's loop would not advance.
            line.width = pen;
        } else if (toLastBlank) {
            // Goes back to the last blank, which is dropped; the word after it opens the next
            // line.
            return add(*toLastBlank, 1);
        } else {
            breaksWords_ = true;
            return add(line, 0);
        }
    }
    // Steps over the line break, or past the end of the text, which ends the constructor's loop.
    return add(line, 1);
}

void TextBlock::Draw(DrawList& list, const Matrix& toWorld, const Rect& rect, Align align, const Ink& ink) const {
    const Matrix toScreen = list.view() * toWorld;
    const float pixels = fontSize_ * std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
    // Written as a negation so that a size that is not a number is turned away as well.
    if (!(pixels >= 1)) return;
    const Vec2 share = FromUpperLeft(align);

    const auto drawLetters = [&](float outline, auto colorOf) {
        // Upwards is positive, so the pen starts from the top edge. Text 48 high in a height of
        // 100 leaves 52; a share of 0.5 puts its top 26 down, and the baseline lies below that.
        Vec2 pen(0, rect.max.y - (rect.height() - size_.y) * share.y - baseline * fontSize_);
        for (const Line& line : lines) {
            pen.x = rect.min.x + (rect.width() - line.width) * share.x;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Font::Glyph glyph = Font::Get(letters[i].bold).Render(letters[i].code, pixels, outline);
                const Rect box{pen + glyph.bounds.min * fontSize_, pen + glyph.bounds.max * fontSize_};
                if (glyph.texture) list.AddQuad(glyph.texture, toWorld, box, glyph.uv, colorOf(letters[i]));
                // Advances even when a glyph has no texture, which keeps the gap.
                pen.x += Advance(i);
            }
            pen.y -= lineStep;
        }
    };
    const auto faded = [&](Color color) { return color.WithAlpha(color.a * ink.color.a); };

    // All the rims come first, so that none covers a neighbouring letter.
    if (ink.outlineWidth > 0)
        drawLetters(ink.outlineWidth / fontSize_, [&](const StyledLetter&) { return faded(ink.outlineColor); });
    // `ink.color` already carries the alpha by which a letter's own colour has to be faded.
    drawLetters(0, [&](const StyledLetter& letter) { return letter.color ? faded(*letter.color) : ink.color; });
}

}
