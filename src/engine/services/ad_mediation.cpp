/*
 * Keeps what all mediators share: the settings, the network, the time of the last interstitial and
 * the queue of posted actions. `Build` makes one mediator for each manager index and later calls
 * get the same one. `Update` runs the queue and then the mediators, once per call.
 */
#include "engine/services/ad_mediation.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"

namespace Engine {

void AdSettings::Describe(Fields& field) {
    field("managerIds", managerIds);
    field("allowedKinds", allowedKinds);
    field("bannerSize", bannerSize);
    field("audience", audience);
    field("interstitialInterval", interstitialInterval);
    field("bannerRefreshInterval", bannerRefreshInterval);
    field("testMode", testMode);
    field("debugMode", debugMode);
}

AdSettings& AdMediation::settings() {
    static Asset<AdSettings> loaded = Resources::Load<AdSettings>("AdSettings");
    // Without a settings record the defaults of `AdSettings` serve.
    if (!loaded) loaded = std::make_shared<AdSettings>();
    return *loaded;
}

std::optional<AdError> AdMediation::LoadError(AdKind kind) {
    // Having no network counts as having no ad, so a mediator never gets as far as calling a
    // missing network.
    return network_ ? network_->LoadError(kind) : AdError::NoFill;
}

AdMediatorOptions AdMediation::DefaultOptions() {
    return {.kinds = settings().allowedKinds, .managerIndex = 0, .bannerSize = settings().bannerSize, .extras = {}};
}

Ref<AdMediator> AdMediation::Build(const AdMediatorOptions& options) {
    if (const Ref<AdMediator> built = Find(options.managerIndex)) return built;
    if (options.managerIndex < 0 || options.managerIndex >= std::ssize(settings().managerIds))
        throw std::out_of_range(fmt::format("the ad settings have no manager id {}", options.managerIndex));

    // Connects before storing: if the network throws, no mediator is kept, and a later `Build`
    // tries again.
    if (network_) network_->Connect(options);
    return (mediators[options.managerIndex] = std::make_unique<AdMediator>(options)).get();
}

Ref<AdMediator> AdMediation::Find(int managerIndex) {
    const auto found = mediators.find(managerIndex);
    return found == mediators.end() ? nullptr : found->second.get();
}

void AdMediation::RestartInterstitialInterval() {
    intervalStart = Time::exact(Clock::Real);
}

bool AdMediation::isInterstitialDue() {
    // Due at once until an interval has been started. With an interval of 30 started at second
    // 100, the next is due at 130.
    return !intervalStart || Time::HasReached(*intervalStart + settings().interstitialInterval, Clock::Real);
}

bool AdMediation::ValidateIntegration() {
    std::vector<std::string> faults;
    if (!network_) faults.emplace_back("no network is installed");
    if (settings().managerIds.empty()) faults.emplace_back("the settings have no manager id");
    if (settings().allowedKinds == 0) faults.emplace_back("the settings allow no kind of ad");

    for (const std::string& fault : faults) Log::Warning("Ad integration: {}", fault);
    // No faults means that there is a network, so the pointer can be used here.
    if (faults.empty()) Log::Info("Ad integration: all is well with {}", network_->name());
    return faults.empty();
}

void AdMediation::Update() {
    // The queue is emptied before it runs, so an action posted by another waits for the next
    // `Update` and the loop is not disturbed.
    for (const Action& action : std::exchange(posted, {})) Guarded(action);
    for (const auto& [index, mediator] : mediators) mediator->Update();
}

}
