#pragma once

#include "engine/core/color.h"
#include "engine/core/names.h"
#include "engine/scene/node.h"
#include "engine/scene/resources.h"

#include <array>
#include <map>
#include <optional>

namespace Engine {

/// What a value needs to know while it is read.
struct ReadContext {
    /// The node from which references to other nodes are looked up, if any.
    Node* origin = nullptr;
    /// Content must not name unknown fields; a stored file from another version may.
    bool strict = true;
};

/// From the objects of an original tree to those of its copy.
using Twins = std::map<Handle, Object*>;

/// How a type is read from content and written back. One that holds references also has `Remap`.
/// The types that fields usually have are in codecs.h; specialise it for any other.
template <class T>
struct Codec;

/// What a `Describe` function talks to. The same few lines serve loading, copying, saving and checking:
///
///     void Door::Describe(Engine::Fields& field) {
///         field("speed", speed);
///         field("handle", handle);
///         field.Method("Open", this, &Door::Open);
///     }
class Fields {
public:
    /// A field with its type erased.
    struct Field {
        std::string_view name;
        void* value;
        const std::type_info* type;
        void (*read)(void* value, const Data& data, const ReadContext& context);
        Data (*write)(const void* value);
        void (*copy)(void* value, const void* original);
        void (*remap)(void* value, const Twins& twins);

        /// Null when it is of another type.
        template <class T>
        T* As() const {
            return *type == typeid(T) ? static_cast<T*>(value) : nullptr;
        }
    };

    /// Reads a method's argument and answers the call, ready to be made.
    using CallMaker = std::function<Action(const Data& argument, const ReadContext& context)>;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit({name, &value, &typeid(T), &Erased<T>::Read, &Erased<T>::Write, &Erased<T>::Copy, &Erased<T>::Remap});
    }

    /// A method that content can bind to a `SceneEvent`, without an argument or with one.
    template <class Self, class Class, class Result>
    void Method(std::string_view name, Self* self, Result (Class::*method)()) {
        Offer(name, [=](const Data&, const ReadContext&) { return Action(self, method); });
    }
    template <class Self, class Class, class Result, class Argument>
    void Method(std::string_view name, Self* self, Result (Class::*method)(Argument)) {
        Offer(name, [=](const Data& data, const ReadContext& context) {
            std::remove_cvref_t<Argument> argument{};
            if (!data.isNull()) Codec<decltype(argument)>::Read(argument, data, context);
            return Action(self, [=] { (self->*method)(argument); });
        });
    }

    /// What one pass over a `Describe` found.
    std::vector<Field> fields;
    std::vector<std::pair<std::string_view, CallMaker>> methods;

    static Fields Of(auto& described) {
        Fields found;
        described.Describe(found);
        return found;
    }

    /// Sets the fields that the mapping names and leaves the others.
    void Read(const Data& data, const ReadContext& context) const;
    Data Write() const;
    void CopyFrom(const Fields& original) const;
    void Remap(const Twins& twins) const;

private:
    template <class T>
    struct Erased {
        static void Read(void* value, const Data& data, const ReadContext& context) {
            Codec<T>::Read(*static_cast<T*>(value), data, context);
        }
        static Data Write(const void* value) { return Codec<T>::Write(*static_cast<const T*>(value)); }
        static void Copy(void* value, const void* original) {
            *static_cast<T*>(value) = *static_cast<const T*>(original);
        }
        static void Remap(void* value, const Twins& twins);
    };

    void Visit(const Field& field);
    void Offer(std::string_view name, CallMaker maker);
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

void ReadFields(Described auto& value, const Data& data, const ReadContext& context = {}) {
    Fields::Of(value).Read(data, context);
}

template <Described T>
Data WriteFields(const T& value) {
    return Fields::Of(const_cast<T&>(value)).Write();
}

/// A value of any type that a field can have, read from content.
template <class T>
T ReadValue(const Data& data, T fallback = {}) {
    if (!data.isNull()) Codec<T>::Read(fallback, data, {});
    return fallback;
}

template <class T>
void RemapValue([[maybe_unused]] T& value, [[maybe_unused]] const Twins& twins) {
    if constexpr (requires { Codec<T>::Remap(value, twins); }) Codec<T>::Remap(value, twins);
}

template <class T>
void Fields::Erased<T>::Remap(void* value, const Twins& twins) {
    RemapValue(*static_cast<T*>(value), twins);
}

}

#include "engine/scene/codecs.h"
