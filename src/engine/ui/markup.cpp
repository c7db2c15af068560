/*
 * Turns UTF-8 text into letters that each carry their own style. `ReadLetters` eats the text from
 * the front: at each point it first offers it to `OpenTags`, which changes the open styles, and
 * otherwise takes one letter in the style then open. The `Take` helpers shorten the view only on
 * success, so text that is no tag is still there to be read as letters.
 */
#include "engine/ui/markup.h"

#include <bit>
#include <map>

namespace Engine {

namespace {

constexpr char32_t brokenLetter = U'\uFFFD';

// Needs a text that is not empty. It takes at least one byte, so the loop in `ReadLetters` comes
// to an end on broken input too.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length of the sequence; none means plain ASCII.
    // A single one marks a continuation byte, which cannot start a letter.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return brokenLetter;

    // The mask leaves the payload of the lead byte, and each further byte adds six bits: E2 82 AC
    // goes from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0xFF >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text, so the next letter starts with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return brokenLetter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    static const std::map<std::string_view, Color> named{
        {"white", Color::white},   {"black", Color::black},     {"gray", Color::gray},     {"grey", Color::gray},
        {"red", Color::red},       {"green", {0, 0.5f, 0}},     {"lime", Color::green},    {"blue", Color::blue},
        {"yellow", Color::yellow}, {"magenta", Color::magenta}, {"orange", {1, 0.65f, 0}}, {"cyan", Color::cyan}};

    // Works on a copy, so that a tag without an end or with an unreadable color leaves `text`
    // whole.
    std::string_view rest = text;
    if (!Take(rest, "<color=")) return std::nullopt;
    const std::size_t end = rest.find('>');
    if (end == rest.npos) return std::nullopt;
    const std::string_view name = rest.substr(0, end);
    const std::optional<Color> color = named.contains(name) ? named.at(name) : Color::Parse(name);
    if (color) text = rest.substr(end + 1);
    return color;
}

/// The tags that are open at a point of the text.
struct OpenTags {
    // A count, so that tags can nest: in <b><b>x</b>y</b> the y is still bold.
    int bold = 0;
    std::vector<Color> colors;

    // A closing tag counts only while one of its kind is open; otherwise it is shown as text.
    bool TakeTag(std::string_view& text) {
        if (Take(text, "<b>"))
            ++bold;
        else if (bold > 0 && Take(text, "</b>"))
            --bold;
        else if (const std::optional<Color> color = TakeColorTag(text))
            colors.push_back(*color);
        else if (!colors.empty() && Take(text, "</color>"))
            colors.pop_back();
        else
            return false;
        return true;
    }
};

}

std::vector<StyledLetter> ReadLetters(std::string_view text, bool markup, bool bold) {
    std::vector<StyledLetter> letters;
    OpenTags open;
    while (!text.empty()) {
        if (markup && open.TakeTag(text)) continue;
        const char32_t code = TakeLetter(text);
        if (code == '\r') continue;
        // The `bold` of the whole text is joined in here, so no closing tag can end it.
        letters.push_back({code == '\t' ? U' ' : code, bold || open.bold > 0,
                           open.colors.empty() ? std::nullopt : std::optional(open.colors.back())});
    }
    return letters;
}

}
