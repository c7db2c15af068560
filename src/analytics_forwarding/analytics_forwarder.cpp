#include "analytics_forwarding/analytics_forwarder.h"

#include "engine/core/random.h"
#include "engine/services/remote_settings.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/runtime/catched_exception.h"
#include "framework/utils/utf8.h"

namespace Zelk::AnalyticsLog {

using Engine::AnalyticsSink;

namespace {

std::string Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

}

void AnalyticsForwarder::Subscribe() {
    Engine::Log::Info("Analytics ► Start Analytics Services");
    AnalyticsManager::OnLogEvent().Remove(&Log);
    AnalyticsManager::OnLogEvent().Add(&Log);
    RefreshCollectScreenViewEvent();
    Engine::RemoteSettings::OnUpdated.Remove(&RefreshCollectScreenViewEvent);
    Engine::RemoteSettings::OnUpdated.Add(&RefreshCollectScreenViewEvent);
}

void AnalyticsForwarder::RefreshCollectScreenViewEvent() {
    const int n = Engine::RemoteSettings::GetInt(samplingSetting, defaultSampling);
    collectScreenView = n <= 1 || Engine::Random::Range(1, n + 1) == 1;
}

AnalyticsSink::Parameter AnalyticsForwarder::GetParameter(const std::string& key, const FieldValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return {key, std::int64_t(0)};
    if (const int* number = std::get_if<int>(&value)) return {key, std::int64_t(*number)};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {key, *number};
    if (const float* number = std::get_if<float>(&value)) return {key, double(*number)};
    if (const double* number = std::get_if<double>(&value)) return {key, *number};
    return {key, std::string(Utils::FirstCharacters(Trimmed(ToText(value)), textValueLimit))};
}

void AnalyticsForwarder::Log(const std::string& event, const EventFields& fields) {
    Utils::Try("Analytics ► ", [&] {
        const std::string name(Utils::FirstCharacters(event, eventNameLimit));
        if (fields.empty()) return AnalyticsSink::LogEvent(name);

        std::vector<AnalyticsSink::Parameter> parameters;
        if (name != screenEvent) {
            for (const auto& [key, value] : fields) parameters.push_back(GetParameter(key, value));
            return AnalyticsSink::LogEvent(name, parameters);
        }
        if (!collectScreenView) return;
        const auto message =
            std::ranges::find(fields, std::string(default_field_name), &EventFields::value_type::first);
        if (message == fields.end()) throw std::invalid_argument("a screen event without its \"message\"");
        parameters.push_back({AnalyticsSink::screenClassParameter, std::string(screenClass)});
        parameters.push_back({AnalyticsSink::screenNameParameter, ToText(message->second)});
        for (const auto& [key, value] : fields)
            if (key != default_field_name) parameters.push_back(GetParameter(key, value));
        AnalyticsSink::LogEvent(AnalyticsSink::screenViewEvent, parameters);
    });
}

}
