#pragma once

#include <string>

namespace Engine {

/// A shared library loaded only when first needed, for what most runs never use, so that it and what it needs cost a
/// start nothing. It is never unloaded.
class LateLibrary {
public:
    /// Loads it; if it cannot be, the log says why, after `unable` ("No network", say).
    LateLibrary(const char* file, std::string unable);

    /// Points `function` at the library's symbol of that name, or at nothing if it has none.
    template <class Function>
    void Find(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Symbol(name));
        allFound = allFound && function;
    }
    /// Loaded, with every symbol asked for so far; if not, once asked after finding, the log says so.
    bool Complete(const char* what);
    bool loaded() const { return handle != nullptr; }

private:
    void* Symbol(const char* name) const;

    void* handle = nullptr;
    std::string unable;
    bool allFound = true;
};

}
