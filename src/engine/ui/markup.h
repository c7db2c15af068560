#pragma once

#include "engine/core/color.h"

#include <vector>

namespace Engine {

struct StyledLetter {
    char32_t code = 0;
    bool bold = false;
    /// Without one, that of the whole text.
    std::optional<Color> color;
};

/// The letters of a UTF-8 text. With `markup`, <b>…</b> and <color=red>…</color> or <color=#rrggbb>…</color> style
/// them; anything else in angle brackets is shown as it stands.
std::vector<StyledLetter> ReadLetters(std::string_view text, bool markup, bool bold);

}
