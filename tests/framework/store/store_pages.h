/*
 * Builds a small store page with one place for each field that the tests read from it.
 */
#pragma once

#include <string>

namespace Testing {

/// An app page in the Android store's markup, as far as the readers look.
inline std::string AppPage(const std::string& version, const std::string& description = "A meadow of games.") {
    // Both texts go in unescaped, so a quote in the description would end its attribute early.
    return "<html><head><title>x</title></head><body>"
           "<img src=\"https://img.example/icon.png\" alt=\"\">"
           "<h1 itemprop=\"name\"><span>Berry &#38; Friends</span></h1>"
           "<a href=\"/store/apps/dev?id=1234\">Maker</a>"
           "<div data-screenshot-item-index=\"0\"><img srcset=\"https://img.example/shot1.png 2x\"></div>"
           "<meta itemprop=\"description\" content=\"" +
           description +
           "\">"
           "<div>Updated</div><div class=\"h\">>Current Version<</div><span class=\"v\">" +
           version + "</span></body></html>";
}

}
