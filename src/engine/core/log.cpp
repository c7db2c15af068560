#include "engine/core/log.h"

#include "engine/core/event.h"
#include "engine/core/names.h"

#include <array>
#include <backtrace.h>
#include <cstdio>
#include <cxxabi.h>
#include <memory>

namespace Engine {

namespace {

bool echoing = true;
bool writing = false;

/// The return addresses of the error being heard; taken cheaply, named only if someone asks.
struct CapturedStack {
    std::array<uintptr_t, 24> calls{};
    size_t count = 0;
};
thread_local CapturedStack captured;

backtrace_state* Symbols() {
    // The state reads the program's own symbol tables on first use and lives as long as the process.
    static backtrace_state* state = backtrace_create_state(
        nullptr, 1, [](void*, const char*, int) {}, nullptr);
    return state;
}

void Capture() {
    captured.count = 0;
    backtrace_simple(
        Symbols(), 0,
        [](void*, uintptr_t pc) {
            if (captured.count == captured.calls.size()) return 1;
            captured.calls[captured.count++] = pc;
            return 0;
        },
        [](void*, const char*, int) {}, nullptr);
}

std::string Demangled(const char* name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                            &std::free);
    return status == 0 ? plain.get() : name;
}

struct Call {
    std::string function;
    std::string file;
    int line = 0;
};

/// The calls at one address, innermost first: more than one where the compiler inlined them.
std::vector<Call> CallsAt(uintptr_t pc) {
    std::vector<Call> calls;
    backtrace_pcinfo(
        Symbols(), pc,
        [](void* data, uintptr_t, const char* file, int line, const char* function) {
            if (function)
                static_cast<std::vector<Call>*>(data)->push_back({Demangled(function), file ? file : "", line});
            return 0;
        },
        [](void*, const char*, int) {}, &calls);
    // Line tables may name a function without its class and namespace; the symbol table names it whole, though it
    // knows nothing of what was inlined into it.
    std::string symbol;
    backtrace_syminfo(
        Symbols(), pc,
        [](void* data, uintptr_t, const char* name, uintptr_t, uintptr_t) {
            if (name) *static_cast<std::string*>(data) = Demangled(name);
        },
        [](void*, const char*, int) {}, &symbol);
    if (calls.empty() && !symbol.empty())
        calls.push_back({symbol});
    else if (!symbol.empty())
        calls.back().function = symbol;
    return calls;
}

/// Line tables name a function without its namespace, symbol tables with it; either way its file tells.
bool InsideTheLog(const Call& call) {
    return call.function.starts_with("Engine::Log::") || call.function.starts_with("Engine::(anonymous namespace)::") ||
           call.file.ends_with("engine/core/log.cpp") || call.file.ends_with("engine/core/log.h");
}

/// A source's path from the top of the source tree, also for a header reached through a module's include view.
std::string ShortPath(std::string_view file) {
    while (file.starts_with("../")) file.remove_prefix(3);
    if (file.starts_with("include/")) {
        const size_t view = file.find('/', 8);
        if (view != file.npos) file.remove_prefix(view + 1);
    }
    return std::string(file);
}

}

void Log::Write(LogLevel level, const std::string& message) {
    if (echoing) std::fprintf(stderr, "%s: %s\n", ToLower(EnumName(level)).c_str(), message.c_str());
    if (writing) return; // A listener that logs would otherwise hear itself for ever.
    writing = true;
    if (level == LogLevel::Error) Capture();
    OnEntry().RaiseGuarded(level, message);
    captured.count = 0;
    writing = false;
}

std::vector<std::string> Log::StackTrace(size_t most) {
    std::vector<std::string> lines;
    bool inLog = true;
    for (size_t i = 0; i < captured.count && lines.size() < most; ++i) {
        for (const Call& call : CallsAt(captured.calls[i])) {
            // The trace starts where the game called the log, not inside it.
            if (inLog && InsideTheLog(call)) continue;
            inLog = false;
            if (lines.size() == most) break;
            lines.push_back(call.line > 0 ? fmt::format("{} (at {}:{})", call.function, ShortPath(call.file), call.line)
                                          : call.function);
        }
    }
    return lines;
}

void Log::Exception(const std::exception& exception, std::string_view place) {
    Error("{}{}{}: {}", place, place.empty() ? "" : ": ", ShortTypeName(typeid(exception)), exception.what());
}

Event<LogLevel, const std::string&>& Log::OnEntry() {
    static auto* event = new Event<LogLevel, const std::string&>; // Destructors of statics may still log.
    return *event;
}

void Log::SetEcho(bool echo) {
    echoing = echo;
}

}
