#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/record.h"

namespace Engine {

/// The record "SortingLayers": the game's layers from the back to the front, "Default" among them.
struct SortingLayers final : Record {
    std::vector<std::string> layers;

    void Describe(Fields& field) override { field("layers", layers); }
};

/// One of the named layers that things are drawn in.
class SortingLayer {
public:
    /// "Default".
    SortingLayer() = default;
    /// An unknown name is logged as an error and means "Default".
    SortingLayer(std::string_view name);
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}

    static std::optional<SortingLayer> Find(std::string_view name);

    std::string name() const;
    /// The greater lies in front.
    auto operator<=>(const SortingLayer&) const = default;

private:
    int placesFromDefault = 0;
};

template <>
struct Codec<SortingLayer> {
    static void Read(SortingLayer& layer, const Data& data, const ReadContext& context);
    static Data Write(SortingLayer layer) { return layer.name(); }
};

}
