#pragma once

// Included by fields.h: how each usual type of field is spelt in content.

#include "engine/scene/references.h"

namespace Engine {

template <class T>
concept PlainValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Color> || std::same_as<T, Rect> || std::same_as<T, Data>;

/// A vector is [x, y, z], where what is left out keeps its default; one number for all; or {x: 1, y: 2}.
/// A colour is "#rrggbb", "#rrggbbaa" or [r, g, b, a]. A rectangle is [x, y, width, height].
template <PlainValue T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext& context);
    static Data Write(const T& value);
};

int ReadEnumerator(const Data& data, std::span<const Enumerator> enumerators);

/// By name, or by number as stored files have it.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext&) {
        value = static_cast<T>(ReadEnumerator(data, Enumerators<T>()));
    }
    static Data Write(T value) { return static_cast<int>(value); }
};

/// A plain struct with a `Describe` of its own is a mapping.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const ReadContext& context) { ReadFields(value, data, context); }
    static Data Write(const T& value) { return WriteFields(value); }
    static void Remap(T& value, const Twins& twins) { Fields::Of(value).Remap(twins); }
};

template <class Sequence, class Item = typename Sequence::value_type>
struct SequenceCodec {
    static void Read(Sequence& sequence, const Data& data, const ReadContext& context) {
        const Data::List items = ReadList(data, context);
        if constexpr (requires { sequence.clear(); })
            sequence = Sequence(items.size());
        else if (items.size() != sequence.size())
            data.Fail(fmt::format("expected a list of {}", sequence.size()));

        for (std::size_t i = 0; i < items.size(); ++i) {
            Item item{};
            Codec<Item>::Read(item, items[i], context);
            sequence[i] = std::move(item);
        }
    }
    static Data Write(const Sequence& sequence) {
        Data::List items;
        for (const auto& item : sequence) items.push_back(Codec<Item>::Write(item));
        return items;
    }
    static void Remap(Sequence& sequence, const Twins& twins) {
        for (auto&& item : sequence) RemapValue(item, twins);
    }
};

template <class Item>
struct Codec<std::vector<Item>> : SequenceCodec<std::vector<Item>> {};

template <class Item, std::size_t Count>
struct Codec<std::array<Item, Count>> : SequenceCodec<std::array<Item, Count>> {};

template <class Item>
struct Codec<std::map<std::string, Item>> {
    using Map = std::map<std::string, Item>;

    static void Read(Map& map, const Data& data, const ReadContext& context) {
        map.clear();
        for (const auto& [key, member] : data.members()) Codec<Item>::Read(map[key], member, context);
    }
    static Data Write(const Map& map) {
        Data::Map members;
        for (const auto& [key, item] : map) members.emplace_back(key, Codec<Item>::Write(item));
        return members;
    }
    static void Remap(Map& map, const Twins& twins) {
        for (auto& [key, item] : map) RemapValue(item, twins);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, const ReadContext& context) {
        value.reset();
        if (!data.isNull()) Codec<T>::Read(value.emplace(), data, context);
    }
    static Data Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Data(); }
    static void Remap(std::optional<T>& value, const Twins& twins) {
        if (value) RemapValue(*value, twins);
    }
};

/// A resource is its name.
template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const Data& data, const ReadContext&) {
        asset = data.isNull() ? nullptr : Resources::Require<std::remove_const_t<T>>(data);
    }
    static Data Write(const Asset<T>& asset) { return asset ? Data(asset->resourceName) : Data(); }
};

/// A node, or a component on it, is spelt as references.h tells.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Data& data, const ReadContext& context) {
        const auto fits = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
        ref = data.isNull() ? nullptr : dynamic_cast<T*>(&ResolveReference(data, context, typeid(T), fits));
    }
    static Data Write(const Ref<T>&) { return {}; }
    static void Remap(Ref<T>& ref, const Twins& twins) {
        if (const auto twin = twins.find(ref.handle()); twin != twins.end()) ref = dynamic_cast<T*>(twin->second);
    }
};

}
