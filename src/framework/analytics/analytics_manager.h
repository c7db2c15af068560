#pragma once

#include "engine/scene/scene.h"
#include "framework/analytics/event_fields.h"

namespace Zelk {

/// An event is sent under its name here.
enum class AnalyticsEvents {
    StartApplication = 0,
    CloseApplication = 1,
    LogScreen = 2,
    Promo = 3,
    VersionApplication = 4,
    Custom = 7,
    LevelComplete = 10,
    DownloadFromServer = 11,
    Notification = 12
};

/// Where the game reports its events. It talks to no service: on a mobile device it hands them to its subscribers.
/// From its first use on it reports "StartApplication" once, and "LogScreen" at each change of scene, by itself.
class AnalyticsManager {
public:
    /// Given as a text or as one of the known events.
    struct EventName {
        EventName(AnalyticsEvents event);
        EventName(std::string text) : text(std::move(text)) {}
        EventName(const char* text) : text(text) {}

        std::string text;
    };

    static constexpr std::size_t event_name_limit = 40;
    static constexpr const char* debug_mode_editor_prefs = "analyticsdebugmodeeditro";

    /// Above 0, it is appended to the names of screens.
    static inline int game_mode = 0;

    static Engine::Event<const std::string&, const EventFields&>& OnLogEvent();
    /// A subscriber may rewrite the screen's name, or empty it to have nothing reported.
    static Engine::Event<std::string&, const Engine::Scene&>& OnScreenViewLog();

    static void Log(const EventName& event_name, EventFields fields = {});
    /// With the one field "message", or with none for an empty value.
    static void Log(const EventName& event_name, std::string_view value);
    static void Log(const EventName& event_name, std::string field_name, FieldValue value);
    /// With fields written as "level:3;time:12.5".
    static void LogEvent(const EventName& event_name, std::string_view message);

    static std::string log_tag();

private:
    static void Initialize();
    static void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }
    static void OnActiveSceneChanged(const Engine::Scene& next);
    /// The stricter check made in the editor. It cleans the values, and answers whether the event may be sent.
    static bool Review(const std::string& event_name, EventFields& fields);
    static bool validateParam(const std::string& param);
};

}
