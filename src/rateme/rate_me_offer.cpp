/*
 * Puts the rating dialog between two scenes as an offer. The base part opens the dialog through
 * RateMeModule and completes the offer once the close event arrives, while the derived one names
 * the scene and picks the moment by counting the times it is asked.
 */
#include "rateme/rate_me_offer.h"

#include "engine/platform/device.h"
#include "framework/utils/text.h"
#include "rateme/rate_me_module.h"
#include "shell/scene_list/scenes.h"

namespace RateMePlugin {

using Zelk::Scenes;

bool RataMeBaseOffer::IsEmpty() const {
    if (!Engine::Device::isMobile() && !Engine::Device::isEditor()) return true;
    return SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene) && RateMeModule::IsValidEvaluation();
}

Zelk::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    // Subscribed before the dialog is requested. The request is forced, as the choice to show has
    // been made by now.
    RateMeModule::OnCloseDialogue.Add(this, &RataMeBaseOffer::OnCloseDialog);
    RateMeModule::ShowDialogue(true, true, true);
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool) {
    // OnShow subscribes anew at each showing; a handler left behind would complete the offer more
    // than once at the next close.
    RateMeModule::OnCloseDialogue.Remove(this, &RataMeBaseOffer::OnCloseDialog);
    OnComplete();
}

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& builder) {
    builder += "Rate Me ";
    const RateMeOffer offer;
    if (offer.IsEmpty()) {
        builder += "is <b>disabled!</b>";
    } else {
        builder += "after: <b>";
        for (const std::string& scene : offer.ScenesList()) builder += scene + " ";
        builder += "</b>scenes. ";
        const float interval = offer.Interval("");
        if (interval != std::numeric_limits<float>::max())
            builder += fmt::format("With interval: <b>{}</b> sec", interval);
        else
            builder += "<b>Once per session</b>";
    }
    builder += "\n";
}

RateMeOffer::RateMeOffer() {
    Zelk::Utils::Add(rate_me_after_end, Scenes::Levels);
}

std::string RateMeOffer::OfferScene() const {
    return Engine::EnumName(Scenes::RateMeScene);
}

// Asking has a side effect: each call that passes the filter raises the count. With an interval of
// 3, the third and sixth such calls answer true, and from the seventh on the answer stays false.
bool RateMeOffer::CanBeShown(const std::string& current_scene) {
    if (current_scene == Engine::EnumName(Scenes::MainMenu) || rate_me_after_end.contains(current_scene)) return false;
    ++rate_us_counter;
    Log::Info("RateMeOffer count: {}", rate_us_counter);
    return rate_us_counter == rate_us_interval || rate_us_counter == rate_us_interval * 2;
}

}
