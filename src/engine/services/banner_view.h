#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "engine/services/ad_types.h"

#include <optional>

namespace Engine {

class AdMediator;

/// The point of the screen that a banner there is tied to, in fractions from the bottom left.
Vec2 AnchorOf(BannerPosition position);

/// A mediator's banner. It is on the screen while it is active and the network has one; changes show at the next frame.
class BannerView final : public Object {
public:
    Event<BannerView&> OnLoaded;
    Event<BannerView&, const AdImpression&> OnPresented;
    /// It is active, but there is none to show.
    Event<BannerView&, AdError> OnFailed;
    Event<BannerView&> OnHidden;

    BannerPosition position() const { return position_; }
    /// `Undefined` leaves it where it is.
    void SetPosition(BannerPosition position);
    BannerSize size() const { return size_; }
    bool isActive() const { return active; }
    void SetActive(bool on) { active = on; }

    /// In pixels from the bottom left; empty while it is not on the screen.
    Rect rectInPixels() const { return shownAt.value_or(Rect()); }

private:
    friend class AdMediator;

    explicit BannerView(const AdMediator& mediator) : mediator(mediator) {}

    Rect Place() const;
    void Update();

    const AdMediator& mediator;
    BannerPosition position_ = BannerPosition::BottomCenter;
    BannerSize size_ = BannerSize::Banner;
    bool active = false;
    std::optional<Rect> shownAt;
    std::optional<AdError> failure;
    AdImpression impression{};
    double shownSince = 0;
};

/// Shows the usual mediator's banner while it is enabled, for a scene that manages the banner by itself.
class SceneBanner final : public Component {
public:
    BannerPosition position = BannerPosition::BottomCenter;
    BannerSize size = BannerSize::Banner;

    void Describe(Fields& field) override;

private:
    /// The mediator may be built only later.
    void OnUpdate() override;
    void OnDisable() override;

    Ref<BannerView> view;
};

}
