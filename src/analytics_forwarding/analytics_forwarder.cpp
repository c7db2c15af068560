/*
 * Passes the game's analytics events on to the analytics sink, in the form and lengths it is given
 * here. Subscribe connects Log to the event source and draws whether screen views are collected, a
 * choice that is drawn again when the remote settings update. Log then shortens the name, turns
 * the fields into typed parameters and gives screen events their own shape.
 */
#include "analytics_forwarding/analytics_forwarder.h"

#include "engine/core/random.h"
#include "engine/services/remote_settings.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/runtime/catched_exception.h"
#include "framework/utils/utf8.h"

namespace Zelk::AnalyticsLog {

using Engine::AnalyticsSink;

namespace {

// Works on whole code points, because the standard isspace takes single bytes and depends on the
// locale. It would miss 0x3000, the wide space of East Asian text.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The character that the bytes begin with, and how many bytes it takes; a broken byte is one character of its own.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparisons below. The text must not be empty, as byte 0 is read at once.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || length > text.size()) return {0xFFFD, 1};
    // The mask keeps the lead byte's payload bits. For E3 80 80 the length is 3 and the mask 0x0F,
    // leaving 3; two steps of six bits then give 0x3000.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {0xFFFD, 1};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    return {c, length};
}

/// White space of every script, not only ASCII's, goes from both ends.
std::string Trimmed(std::string_view text) {
    while (!text.empty()) {
        const auto [c, length] = FirstCharacter(text);
        if (!IsWhiteSpace(c)) break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        // Steps back over continuation bytes to the start of the last character, at most four
        // bytes in all. For "a" followed by C2 A0 it stops at C2, and the no-break space goes as a
        // whole.
        while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        const auto [c, length] = FirstCharacter(text.substr(start));
        // The character must also end where the text ends. A space followed by a stray
        // continuation byte fails this, so the broken byte is kept.
        if (!IsWhiteSpace(c) || start + length != text.size()) break;
        text.remove_suffix(length);
    }
    return std::string(text);
}

}

void AnalyticsForwarder::Subscribe() {
    Engine::Log::Info("Analytics ► Start Analytics Services");
    // Removing first keeps a repeated Subscribe from sending each event twice.
    AnalyticsManager::OnLogEvent().Remove(&Log);
    AnalyticsManager::OnLogEvent().Add(&Log);
    RefreshCollectScreenViewEvent();
    Engine::RemoteSettings::OnUpdated.Remove(&RefreshCollectScreenViewEvent);
    Engine::RemoteSettings::OnUpdated.Add(&RefreshCollectScreenViewEvent);
}

void AnalyticsForwarder::RefreshCollectScreenViewEvent() {
    const int n = Engine::RemoteSettings::GetInt(samplingSetting, defaultSampling);
    // One draw of 1 to n being 1, which n + 1 could not hold at the largest n.
    collectScreenView = n <= 1 || Engine::Random::Range(0, n) == 0;
}

AnalyticsSink::Parameter AnalyticsForwarder::GetParameter(const std::string& key, const FieldValue& value) {
    // An absent value is sent as the number 0. The numeric types are widened to the two the sink
    // gets here, and what is left goes as text.
    if (std::holds_alternative<std::monostate>(value)) return {key, std::int64_t(0)};
    if (const int* number = std::get_if<int>(&value)) return {key, std::int64_t(*number)};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {key, *number};
    if (const float* number = std::get_if<float>(&value)) return {key, double(*number)};
    if (const double* number = std::get_if<double>(&value)) return {key, *number};
    // Trimmed before it is cut, so leading spaces don't use up the limit.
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
        // The draw affects screen events alone; others have already been sent above.
        if (!collectScreenView) return;
        const auto message =
            std::ranges::find(fields, std::string(default_field_name), &EventFields::value_type::first);
        if (message == fields.end()) throw std::invalid_argument("a screen event without its \"message\"");
        parameters.push_back({AnalyticsSink::screenClassParameter, std::string(screenClass)});
        parameters.push_back({AnalyticsSink::screenNameParameter, ToText(message->second)});
        // The message has become the screen name, so it is left out here.
        for (const auto& [key, value] : fields)
            if (key != default_field_name) parameters.push_back(GetParameter(key, value));
        AnalyticsSink::LogEvent(AnalyticsSink::screenViewEvent, parameters);
    });
}

}
