#pragma once

#include "engine/services/analytics_sink.h"
#include "framework/analytics/event_fields.h"

namespace Zelk::AnalyticsLog {

/// Hands every analytics event of the game to the analytics service, and screen views only in some runs.
class AnalyticsForwarder {
public:
    static constexpr std::size_t eventNameLimit = 40;
    static constexpr std::size_t textValueLimit = 100;
    static constexpr const char* screenClass = "game.scene";
    static constexpr const char* screenEvent = "LogScreen";
    /// Its first letter is the Cyrillic capital ES.
    static constexpr const char* samplingSetting = "\u0421uttingScreenViewEvent";
    static constexpr int defaultSampling = 10;

    /// The start-up hook. It runs whatever the start-up switch says.
    static void Subscribe();
    /// One run in N forwards its screen views, N being the remote setting.
    static void RefreshCollectScreenViewEvent();
    static void Log(const std::string& event, const EventFields& fields);
    static Engine::AnalyticsSink::Parameter GetParameter(const std::string& key, const FieldValue& value);

    static bool collectsScreenViews() { return collectScreenView; }

private:
    static inline bool collectScreenView = true;
};

}
