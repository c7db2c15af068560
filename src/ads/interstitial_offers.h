#pragma once

#include "framework/scenes/scene_offer.h"

namespace Zelk {

namespace ADS::Core {

/// Shows an interstitial behind the cover of a transition, unless the scene being left is in its list.
class InterstitialAdsBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() const override { return false; }
    bool IsValid() const override { return true; }
    int priority() const override { return -300; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneNames ScenesList() const override { return {}; }
    std::string OfferScene() const override { return {}; }

    virtual bool CanBeShown(const std::string& current_scene) const;
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}

namespace ADS {

/// Shows those who have no other ads one of the maker's own, on leaving a scene in its list.
class PremiumInterAdBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() const override { return ScenesList().empty(); }
    bool IsValid() const override { return true; }
    int priority() const override { return -290; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneNames ScenesList() const override { return {}; }
    std::string OfferScene() const override { return {}; }

    virtual bool CanBeShown(const std::string& current_scene) const;
    virtual void OnShow(const std::string& /*current_scene*/) {}
};

}

namespace SceneManagement {

/// The game's interstitials: after a game or the selection screen.
class InterstitialAdsOffer final : public ADS::Core::InterstitialAdsBaseOffer {
public:
    InterstitialAdsOffer();

    SceneNames ScenesList() const override { return not_allowed_interstitial; }

private:
    SceneNames not_allowed_interstitial;
};

/// The game promotes nothing between scenes, so this offer is empty.
class PremiumInterAdOffer final : public ADS::PremiumInterAdBaseOffer {
public:
    SceneNames ScenesList() const override { return showInterAfterScenes; }

private:
    SceneNames showInterAfterScenes;
};

}

}
