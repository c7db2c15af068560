#pragma once

#include "engine/prelude.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>
#include <variant>

namespace Zelk::Utility {

/// Where an extension of the hidden menu is called, and so what it is given.
enum class HiddenMenuExtension : std::int32_t {
    BuildInfo = 0, ///< Appends lines to the information text.
    Utility = 1,   ///< Adds controls to a row.
    GUILine = 2,   ///< Adds a row of its own to the column of rows.
    GUIBlock = 3,  ///< Builds a block into the content at a height, and answers the new height.
    OnClosed = 4   ///< The menu is closing.
};

/// Marks an operation of a module as an extension of the hidden menu. Each module offers its own in its `Register`:
///
///     registry.Extend(HiddenMenuExtensionAttribute{HiddenMenuExtension::BuildInfo, &AddAdsInfo,
///                                                  "Zelk.HiddenMenuAdsExtension.AddAdsInfo", 100});
struct HiddenMenuExtensionAttribute {
    using Transform = Ref<Engine::RectTransform>;
    using Method = std::variant<void (*)(std::string& builder), void (*)(const Transform& parent),
                                float (*)(const Transform& content, float contentHeight), void (*)()>;

    HiddenMenuExtension type;
    Method method;
    /// The class's full name and the operation's, for the log.
    std::string target;
    /// Higher ones are called first.
    std::int32_t priority = 0;
};

}
