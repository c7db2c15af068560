/*
 * Appends each event as a line of JSON to a file in the data folder, by reading the file,
 * repairing it, adding the line and writing it all back. The oldest lines go once the size passes
 * `fileLimit`. File errors are logged and not passed on, so the caller's event is still announced
 * through `OnLogged`.
 */
#include "engine/services/analytics_sink.h"

#include "engine/core/data.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"

namespace Engine {

namespace {

std::string Line(const std::string& name, const std::vector<AnalyticsSink::Parameter>& parameters) {
    Data::Map values;
    for (const auto& [key, value] : parameters)
        values.emplace_back(key, std::visit([](const auto& each) { return Data(each); }, value));
    Data::Map line{
        {"time", Data(std::chrono::duration_cast<std::chrono::seconds>(WallClock::now().time_since_epoch()).count())},
        {"event", Data(name)}};
    if (!values.empty()) line.emplace_back("parameters", Data(std::move(values)));
    return Data(std::move(line)).ToJson() + "\n";
}

/// Whole lines only, so that the next event does not run on from a cut one; on the first reading of a run, only the
/// lines that hold an event, so that damage to the file does not stay in it.
std::string Readable(std::string text) {
    static bool checked = false;
    std::size_t dropped = 0;
    // Without any line break `end + 1` wraps round to 0, so only an empty text passes as whole.
    // For "a\nbc", `end` is 1 and the size 4, so the text is cut to "a\n".
    if (const std::size_t end = text.rfind('\n'); end + 1 != text.size()) {
        text.erase(end == std::string::npos ? 0 : end + 1);
        ++dropped;
    }
    if (!std::exchange(checked, true)) {
        std::string events;
        for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
            // Always finds a break, because the step above left the text empty or ending in one.
            end = text.find('\n', start);
            const std::string_view line = std::string_view(text).substr(start, end - start);
            try {
                if (Data::Parse(line).isMap()) {
                    events.append(line) += '\n';
                    continue;
                }
            } catch (const std::exception&) {
            }
            ++dropped;
        }
        text = std::move(events);
    }
    if (dropped > 0)
        Log::Warning("Analytics: {} is damaged, and {} of its lines were dropped", AnalyticsSink::file().string(),
                     dropped);
    return text;
}

}

std::filesystem::path AnalyticsSink::file() {
    return Files::dataFolder() / "analytics.jsonl";
}

void AnalyticsSink::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    const std::string line = Line(name, parameters);
    std::string kept;
    try {
        // If the read fails, `kept` stays empty and the write below replaces the old file.
        if (Files::Exists(file())) kept = Readable(Files::Read(file()));
    } catch (const FileError& error) {
        Log::Warning(fmt::format("Analytics: starting a new file, as the old one cannot be read: {}", error.what()));
    }
    kept += line;
    // Drops whole lines from the front. A new line that is itself over the limit goes too, which
    // leaves the file empty.
    while (kept.size() > fileLimit) {
        const auto end = kept.find('\n');
        kept.erase(0, end == std::string::npos ? kept.size() : end + 1);
    }
    try {
        Files::Write(file(), kept);
    } catch (const FileError& error) {
        Log::Warning(fmt::format("Analytics: an event was not kept: {}", error.what()));
    }
    OnLogged(name, parameters);
}

}
