/*
 * Turns content data into the plain field types and back. Codec::Read and Codec::Write hand over
 * to the ReadPlain and WritePlain overloads, chosen by the type of the value. Vectors and colours
 * share one reader that accepts several spellings, while each type is written in a single
 * spelling. Readers write into the existing value, so components that the content leaves out keep
 * what they held.
 */
#include "engine/scene/fields.h"

#include <utility>

namespace Engine {

namespace {

/// Reads the components of a vector or a colour, whose letters are `names`.
void ReadComponents(const Data& data, std::string_view names, std::initializer_list<float*> components) {
    // A single number fills every component: 2 read into a Vec3 gives (2, 2, 2).
    if (data.isNumber()) {
        for (float* component : components) *component = data.AsFloat();
    } else if (data.isMap()) {
        for (const auto& [key, member] : data.members()) {
            // The letter's place in `names` is the component's index: "y" in "xyz" gives 1. A key
            // of any other length counts as unknown.
            const std::size_t index = key.size() == 1 ? names.find(key[0]) : names.npos;
            if (index == names.npos) member.Fail(fmt::format("expected one of \"{}\", found \"{}\"", names, key));
            *components.begin()[index] = member.AsFloat();
        }
    } else {
        // A short list fills from the front: [1, 2] read into a Vec3 sets x and y and leaves z
        // alone. For a colour, three numbers leave alpha as it was.
        if (data.items().size() < 2 || data.items().size() > names.size())
            data.Fail(fmt::format("expected 2 to {} numbers, found {}", names.size(), data.ToJson()));
        for (std::size_t i = 0; i < data.items().size(); ++i) *components.begin()[i] = data.items()[i].AsFloat();
    }
}

void ReadPlain(bool& value, const Data& data) {
    value = data.AsBool();
}
void ReadPlain(int& value, const Data& data) {
    value = data.AsInt();
}
void ReadPlain(std::int64_t& value, const Data& data) {
    value = data.AsInt64();
}
void ReadPlain(float& value, const Data& data) {
    value = data.AsFloat();
}
void ReadPlain(double& value, const Data& data) {
    value = data.AsDouble();
}
void ReadPlain(std::string& value, const Data& data) {
    value = data.AsText();
}
void ReadPlain(Data& value, const Data& data) {
    value = data;
}
void ReadPlain(Vec2& value, const Data& data) {
    ReadComponents(data, "xy", {&value.x, &value.y});
}
void ReadPlain(Vec3& value, const Data& data) {
    ReadComponents(data, "xyz", {&value.x, &value.y, &value.z});
}
void ReadPlain(Vec4& value, const Data& data) {
    ReadComponents(data, "xyzw", {&value.x, &value.y, &value.z, &value.w});
}

void ReadPlain(Color& value, const Data& data) {
    // Unquoted, the # starts a YAML comment and the value arrives as null, hence the hint in the
    // message.
    if (data.isNull()) data.Fail("expected a colour; in YAML \"#rrggbb\" needs its quotes");
    if (!data.isText()) return ReadComponents(data, "rgba", {&value.r, &value.g, &value.b, &value.a});
    const auto parsed = Color::Parse(data.AsText());
    if (!parsed) data.Fail(data.ToJson() + " is not a colour");
    value = *parsed;
}

void ReadPlain(Rect& value, const Data& data) {
    // Read as a fixed array, so unlike a vector it must have exactly four numbers.
    const auto [x, y, width, height] = ReadValue<std::array<float, 4>>(data);
    value = Rect::At({x, y}, {width, height});
}

// The fallback for types that convert to Data by themselves; for vectors, colours and rectangles
// the non-template overloads below win.
Data WritePlain(const auto& value) {
    return value;
}
Data WritePlain(Vec2 v) {
    return Data::Map{{"x", v.x}, {"y", v.y}};
}
Data WritePlain(Vec3 v) {
    return Data::Map{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
Data WritePlain(Vec4 v) {
    return Data::Map{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
}
Data WritePlain(Color c) {
    return Data::Map{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}};
}
Data WritePlain(Rect r) {
    // The smallest corner and the size, in the order the reader expects, not two corners.
    return Data::List{r.min.x, r.min.y, r.width(), r.height()};
}

}

template <PlainValue T>
void Codec<T>::Read(T& value, const Data& data, const ReadContext&) {
    ReadPlain(value, data);
}

template <PlainValue T>
Data Codec<T>::Write(const T& value) {
    return WritePlain(value);
}

// The member definitions are visible only here, so a type added to PlainValue needs its own line
// in this list or its users will not link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Data>;
template struct Codec<Vec2>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Color>;
template struct Codec<Rect>;

int ReadEnumerator(const Data& data, std::span<const Enumerator> enumerators) {
    // Numbers are returned as they are, without being looked up among the enumerators.
    if (data.isInteger()) return data.AsInt();
    std::vector<std::string_view> names;
    for (const Enumerator& each : enumerators) {
        if (each.name == data.AsText()) return each.value;
        // Gathered only for the failure message.
        names.push_back(each.name);
    }
    data.Fail(fmt::format("\"{}\" is not one of {}", data.AsText(), fmt::join(names, ", ")));
}

}
