/*
 * Checks events and passes them to subscribers, and reports the application's start and each
 * change of scene. The shorter logging calls all end in the one that takes a list of fields, which
 * checks the name, has the event reviewed when in the editor, and raises the event on mobile
 * devices. Logging or asking for either event object sets up the automatic reports, once per run.
 */
#include "framework/analytics/analytics_manager.h"

#include "framework/runtime/catched_exception.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/utils/editor.h"

namespace Zelk {

namespace {

constexpr std::size_t valueLimit = 100;

// Counts characters instead of bytes by skipping UTF-8 continuation bytes, whose top bits are 10:
// "é" takes two bytes and counts as one.
std::size_t CharacterCount(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

// Keeps ASCII letters, digits and the five listed signs, so "a-b" becomes "ab". Bytes from 0x80 up
// never reach isalnum, whose answer for them would depend on the locale.
std::string Cleaned(std::string text) {
    std::erase_if(text, [](unsigned char c) {
        return !(c < 0x80 && std::isalnum(c)) && std::string_view(" :_.,").find(c) == std::string_view::npos;
    });
    return text;
}

}

AnalyticsManager::EventName::EventName(AnalyticsEvents event) : text(Engine::EnumName(event)) {}

Engine::Event<const std::string&, const EventFields&>& AnalyticsManager::OnLogEvent() {
    static Engine::Event<const std::string&, const EventFields&> event;
    Initialize();
    return event;
}

Engine::Event<std::string&, const Engine::Scene&>& AnalyticsManager::OnScreenViewLog() {
    static Engine::Event<std::string&, const Engine::Scene&> event;
    Initialize();
    return event;
}

void AnalyticsManager::Log(const EventName& event_name, EventFields fields) {
    Initialize();
    const std::string& name = event_name.text;
    if (name.empty() || CharacterCount(name) > event_name_limit)
        return Engine::Log::Error("{}Invalid parameter name: Param names can be 1..{} characters long!", log_tag(),
                                  event_name_limit);

    // The fields are this call's own copy, so the changes Review makes are not seen by the caller.
    if (Utils::isEditor() && !Review(name, fields)) return;
    if (Engine::Device::isMobile()) Utils::Try(log_tag(), [&] { OnLogEvent()(name, fields); });
}

void AnalyticsManager::Log(const EventName& event_name, std::string_view value) {
    if (value.empty())
        Log(event_name);
    else
        Log(event_name, default_field_name, std::string(value));
}

void AnalyticsManager::Log(const EventName& event_name, std::string field_name, FieldValue value) {
    Log(event_name, EventFields{{std::move(field_name), std::move(value)}});
}

void AnalyticsManager::LogEvent(const EventName& event_name, std::string_view message) {
    Log(event_name, ConvertStringToFieldss(message));
}

std::string AnalyticsManager::log_tag() {
    return Utils::isEditor() ? "<color=#EE5D00><b>Analytics ► </b></color>" : "Analytics ► ";
}

void AnalyticsManager::Initialize() {
    static bool initialized = false;
    // The flag is set before anything else, so the Log call behind the start report finds it set
    // and does not subscribe again.
    if (std::exchange(initialized, true)) return;
    Engine::World::OnActiveSceneChanged.Add([](Engine::Scene& next) { OnActiveSceneChanged(next); });
    NextFrameCall::Add(&LogStartApplication);
}

void AnalyticsManager::OnActiveSceneChanged(const Engine::Scene& next) {
    std::string name = next.name();
    if (name == SceneManagement::SceneLoaderBase::none_scene) return;
    // In game mode 2 a scene "Level" is reported as "Level_2"; the subscribers below get the name
    // with its suffix.
    if (game_mode > 0) name += fmt::format("_{}", game_mode);

    Utils::Try("AnalyticsManager OnScreenViewLog", [&] { OnScreenViewLog()(name, next); });
    if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

// Stops at the first bad name or value, and the event is then dropped as a whole. Empty, float and
// double values stay as they are.
bool AnalyticsManager::Review(const std::string& event_name, EventFields& fields) {
    if (Utility::EditorBridge::GetBoolEditorPrefs(debug_mode_editor_prefs, false))
        Engine::Log::Info("{}{} {}", log_tag(), event_name, ConvertFieldsToString(fields));
    if (!validateParam(event_name)) return false;

    for (auto& [name, value] : fields) {
        if (!validateParam(name)) return false;
        if (std::holds_alternative<std::monostate>(value)) continue;
        if (std::holds_alternative<float>(value) || std::holds_alternative<double>(value)) {
            Engine::Log::Warning("{}{} uses float or double values, it is recommended to use rounded to int instead",
                                 log_tag(), event_name);
            continue;
        }

        // Other values are turned into text here, so an int 3 goes on as the string "3" and a true
        // as "True". The cleaned text is pure ASCII, so its size in bytes is also its number of
        // characters.
        std::string cleaned = Cleaned(ToText(value));
        if (cleaned.size() > valueLimit) {
            Engine::Log::Error("{}{} contains invalid values: Param values can be up to {} characters long.\nValue: {}",
                               log_tag(), event_name, valueLimit, ToText(value));
            return false;
        }
        value = std::move(cleaned);
    }
    return true;
}

bool AnalyticsManager::validateParam(const std::string& param) {
    if (param.find_first_of(" :.") == param.npos) return true;
    Engine::Log::Error("{}Invalid parameter name: Param names may only contain alphanumeric characters and underscores "
                       "'_', and must start with an alphabetic character.\nName: {}",
                       log_tag(), param);
    return false;
}

}
