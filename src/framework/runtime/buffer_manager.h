#pragma once

#include <any>
#include <string>
#include <unordered_map>

namespace Zelk {

/// Values of any type that one scene leaves for another.
class BufferManager {
public:
    static void SetVar(const std::string& key, std::any value) { buffer[key] = std::move(value); }
    static void RemoveVar(const std::string& key) { buffer.erase(key); }

    /// `defVar` when there is no such value, or it is not a `T`.
    template <class T>
    static T GetVar(const std::string& key, T defVar = {}) {
        const auto found = buffer.find(key);
        const T* value = found == buffer.end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : defVar;
    }

private:
    static inline std::unordered_map<std::string, std::any> buffer;
};

}
