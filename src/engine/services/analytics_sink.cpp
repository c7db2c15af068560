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

}

std::filesystem::path AnalyticsSink::file() {
    return Files::dataFolder() / "analytics.jsonl";
}

void AnalyticsSink::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    const std::string line = Line(name, parameters);
    std::string kept;
    try {
        if (Files::Exists(file())) kept = Files::Read(file());
    } catch (const FileError& error) {
        Log::Warning(fmt::format("Analytics: starting a new file, as the old one cannot be read: {}", error.what()));
    }
    kept += line;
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
