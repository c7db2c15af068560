/*
 * Gathers what a `Describe` function names into two lists, fields and methods, and then reads,
 * writes, copies or remaps the fields through the function pointers each one carries. A field
 * holds a pointer into the described object, so that object must outlive the list.
 */
#include "engine/scene/fields.h"

namespace Engine {

void Fields::Visit(const Field& field) {
    fields.push_back(field);
}

void Fields::Offer(std::string_view name, CallMaker maker) {
    methods.emplace_back(name, std::move(maker));
}

void Fields::Read(const Data& data, const ReadContext& context) const {
    for (const auto& [name, value] : data.members()) {
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field != fields.end()) {
            field->read(field->value, value, context);
        } else if (context.strict) {
            std::vector<std::string_view> known;
            for (const Field& each : fields) known.push_back(each.name);
            value.Fail(fmt::format("unknown field \"{}\" (there are: {})", name, fmt::join(known, ", ")));
        }
    }
}

Data Fields::Write() const {
    Data::Map members;
    for (const Field& field : fields) members.emplace_back(field.name, field.write(field.value));
    return members;
}

void Fields::CopyFrom(const Fields& original) const {
    // Fields are paired by position, so both lists must come from the same `Describe`; `at` throws
    // if the original has fewer.
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i].copy(fields[i].value, original.fields.at(i).value);
}

void Fields::Remap(const Twins& twins) const {
    for (const Field& field : fields) field.remap(field.value, twins);
}

}
