#pragma once

#include "engine/core/object.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

namespace Zelk {

using SceneNames = std::set<std::string>;

enum class OfferReply : std::uint8_t {
    Skipped,    ///< Nothing to do; the next offer is asked.
    ShownNoAds, ///< The transition now goes to the offer's own scene.
    ShowWithAds ///< A full-screen ad is showing, and the transition waits for it.
};

/// Is asked, while a transition covers the screen, whether it wants to act on that transition.
class ISceneOffer {
public:
    virtual ~ISceneOffer() = default;

    /// An empty offer has nothing to offer in this run, and is not kept.
    virtual bool IsEmpty() const = 0;
    /// An invalid one is dropped at the next consult.
    virtual bool IsValid() const = 0;
    /// The highest is asked first.
    virtual int priority() const = 0;
    virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
    virtual SceneNames ScenesList() const = 0;
    /// Where it redirects to; empty for an offer that has no scene.
    virtual std::string OfferScene() const = 0;
};

namespace SceneManagement {

/// Has the loader create an offer when it first needs its offers:
///
///     registry.Extend(InitializeSceneOffer::Of<RateMeOffer>());
struct InitializeSceneOffer {
    std::shared_ptr<ISceneOffer> (*create)();

    template <std::derived_from<ISceneOffer> Offer>
    static InitializeSceneOffer Of() {
        return {[]() -> std::shared_ptr<ISceneOffer> { return std::make_shared<Offer>(); }};
    }
};

/// An offer with a scene of its own, shown on leaving certain scenes and no more often than its interval.
class SceneOfferBase : public ISceneOffer, public Engine::Object {
public:
    static constexpr float default_interval = 65;

    bool IsValid() const override { return true; }
    bool IsEmpty() const override;
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

    virtual bool CanBeShown(const std::string& current_scene);
    /// Seconds of game time.
    virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
    virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
    /// To be called when its scene is done with: the player goes on to where they were going.
    virtual void OnComplete();
    virtual OfferReply OnClose() { return OfferReply::Skipped; }

    bool IsDelayShowPassed(const std::string& current_scene) const;
    bool IsInvalidOfferScene(const std::string& scene_name) const;
    static bool IsInvalidScenesList(const SceneNames& scenes) { return scenes.empty(); }
    bool SceneExistInBuild(const std::string& scene_name) const;
    static std::string target_scene();

protected:
    /// The game time at which it last completed.
    float last_show_time = std::numeric_limits<float>::lowest();
    /// Whether it may act when a scene is merely reloaded.
    bool allowOnSameScene = false;
};

/// Keeps the display awake in the listed scenes, or in all.
class SleeplessSceneBaseOffer : public ISceneOffer {
public:
    bool IsEmpty() const final;
    bool IsValid() const final;
    int priority() const final { return 80; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    std::string OfferScene() const final { return {}; }

    virtual bool IsNeverSleepScreen() const { return false; }
    virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }

    static void SetSleepTimeout(bool neverSleep);
};

namespace SceneOfferExtension {

/// Hands the offer back to the transition that shows it; with none running, switches to the suspended scene.
void CompleteOffer(ISceneOffer& offer);

}

}

}
