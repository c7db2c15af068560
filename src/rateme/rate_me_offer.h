#pragma once

#include "framework/scenes/scene_offer.h"

#include <string>

namespace RateMePlugin {

/// Loads the rate-me scene in place of the one asked for, and goes on to that one when the dialog closes.
class RataMeBaseOffer : public Zelk::SceneManagement::SceneOfferBase {
public:
    int priority() const override { return 50; }
    bool IsEmpty() const override;
    bool CanBeShown(const std::string& current_scene) override;
    Zelk::OfferReply OnShow(const std::string& current_scene) override;

    virtual bool ExtraConditions(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {
        return true;
    }
    virtual void OnShowDialog(const std::string& /*current_scene*/, const std::string& /*target_scene*/) {}
    virtual bool IsCanBeShown(const std::string& /*current_scene*/) { return true; }
    void OnCloseDialog(bool positive);

    /// For the hidden menu: after which scenes the offer runs, and how often.
    static void AddRateMeInfoToHiddenMenu(std::string& builder);
};

/// The game's rule: the 3rd and 6th counted change of scene of a run, where leaving the menu or the list of games
/// does not count.
class RateMeOffer final : public RataMeBaseOffer {
public:
    static constexpr int rate_us_interval = 3;

    RateMeOffer();

    std::string OfferScene() const override;
    Zelk::SceneNames ScenesList() const override { return rate_me_after_end; }
    bool CanBeShown(const std::string& current_scene) override;

    int count() const { return rate_us_counter; }

private:
    Zelk::SceneNames rate_me_after_end;
    int rate_us_counter = 0;
};

}
