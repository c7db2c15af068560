#pragma once

#include "engine/core/delegate.h"
#include "engine/core/geometry.h"
#include "engine/services/ad_types.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace Engine {

/// What a mediator is built with.
struct AdMediatorOptions {
    AdKindMask kinds = 0;
    /// Which of the settings' `managerIds` it serves.
    int managerIndex = 0;
    BannerSize bannerSize = BannerSize::None;
    /// Passed on to the network unread.
    std::map<std::string, std::string> extras;
};

/// Thrown by a network that cannot work on this device.
struct AdsNotSupported : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Where ads come from. It honours `AdMediation::settings()`: consent, audience, muting and the rest.
class AdNetwork {
public:
    /// How a full-screen ad goes: either `failed`, or `opened` first and `closed` last. They may be called at once.
    struct Reports {
        Delegate<const AdImpression&> opened;
        Delegate<const std::string&> failed;
        Action clicked;
        /// The video has earned its reward.
        Action completed;
        Action closed;
    };

    virtual ~AdNetwork() = default;

    virtual std::string name() const = 0;
    /// Called for each mediator as it is built, which it may refuse by throwing.
    virtual void Connect(const AdMediatorOptions&) {}
    /// Why it has no such ad at hand; nothing when it has one.
    virtual std::optional<AdError> LoadError(AdKind kind) const = 0;

    virtual void ShowFullscreen(AdKind kind, const LastPageCard& lastPage, Reports reports) = 0;
    /// Shows a fresh banner there, in pixels from the bottom left of the screen.
    virtual AdImpression ShowBanner(Rect place) = 0;
    virtual void MoveBanner(Rect place) = 0;
    virtual void HideBanner() = 0;
};

}
