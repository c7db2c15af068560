/*
 * Turns layer names into distances from "Default" and back, using the list that Names gives: the
 * SortingLayers record's or, without one, "Default" alone.
 */
#include "engine/graphics/sorting_layer.h"

namespace Engine {

namespace {

const std::vector<std::string>& Names() {
    static const std::vector<std::string> onlyDefault{"Default"};
    static Asset<SortingLayers> record;
    // Tried again on each call until a record is found, and kept from then on.
    if (!record) record = Resources::Load<SortingLayers>("SortingLayers");
    return record ? record->layers : onlyDefault;
}

int IndexOf(std::string_view name) {
    // An unknown name gives the number of names, which Find tests for.
    return static_cast<int>(std::ranges::find(Names(), name) - Names().begin());
}

std::string Unknown(std::string_view name) {
    return fmt::format("there is no sorting layer \"{}\" (there are: {})", name, fmt::join(Names(), ", "));
}

}

SortingLayer::SortingLayer(std::string_view name) {
    if (const auto found = Find(name))
        *this = *found;
    else
        Log::Error(Unknown(name));
}

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    if (IndexOf(name) == std::ssize(Names())) return std::nullopt;
    SortingLayer layer;
    // With the layers Back, Default, Front, the name Back gives 0 - 1 = -1 and Front gives 2 - 1 =
    // 1.
    layer.placesFromDefault = IndexOf(name) - IndexOf("Default");
    return layer;
}

std::string SortingLayer::name() const {
    return Names().at(static_cast<std::size_t>(IndexOf("Default") + placesFromDefault));
}

void Codec<SortingLayer>::Read(SortingLayer& layer, const Data& data, const ReadContext&) {
    const auto found = SortingLayer::Find(data.AsText());
    if (!found) data.Fail(Unknown(data.AsText()));
    layer = *found;
}

}
