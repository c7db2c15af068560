// The scene loader's list of offers, and how a transition consults it.

#include "engine/scene/registry.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zelk::SceneManagement {

namespace {

std::string Describe(const ISceneOffer& offer) {
    return fmt::format("{}:{}", Engine::ShortTypeName(typeid(offer)), offer.OfferScene());
}

// Equal priorities keep their order of arrival. As the list is asked from the back, the later of
// two offers with priority 80 is asked first.
void SortByPriority(auto& offers) {
    std::ranges::stable_sort(offers, {}, &ISceneOffer::priority);
}

// Compares pointers, so two offers of the same type count as different.
bool Holds(const auto& offers, const std::shared_ptr<ISceneOffer>& offer) {
    return std::ranges::find(offers, offer) != offers.end();
}

}

SceneLoaderBase::Offers& SceneLoaderBase::offers() {
    if (offers_list) return *offers_list;

    // The list exists before the first offer is created, so a constructor that comes back here
    // gets the partly filled list instead of starting a second initialization.
    Offers& list = offers_list.emplace();
    for (const InitializeSceneOffer& entry : Engine::Registry::Get().Extensions<InitializeSceneOffer>()) {
        // An offer whose creation throws is left out, and the others are still created.
        Utils::Try(logTag() + "create offer", [&] {
            if (auto offer = entry.create(); !offer->IsEmpty()) list.push_back(std::move(offer));
        });
    }
    SortByPriority(list);
    LogMessage(fmt::format("Initialize Scene Offers count: {}", list.size()));
    return list;
}

// Null, empty and already listed offers are ignored. Asking offers() first creates the registered
// ones, so that the new one is sorted in among them.
void SceneLoaderBase::AddOffer(std::shared_ptr<ISceneOffer> offer) {
    if (!offer || offer->IsEmpty() || Holds(offers(), offer)) return;
    offers().push_back(offer);
    SortByPriority(offers());
    LogMessage("Add Scene Offer: " + Describe(*offer));
}

void SceneLoaderBase::RemoveOffer(const ISceneOffer& offer) {
    // Does not create the list merely to remove something from it.
    if (!offers_list) return;
    // Logged before the erase, which may destroy the very object that `offer` refers to.
    LogMessage("Remove Scene Offer: " + Describe(offer));
    std::erase_if(*offers_list, [address = &offer](const auto& each) { return each.get() == address; });
}

// The names are taken by value because an offer may redirect the running transition during the
// consult. The copy of target_scene still holds the original destination, which is what has to be
// remembered as suspended.
OfferReply SceneLoaderBase::CheckAllOffers(std::string current_scene, std::string target_scene) {
    if (offers().empty())
        LogMessage("Check Scene Offers skipped, offers not found");
    else
        LogMessage(fmt::format("Check Scene Offers found: {}", offers().size()));

    const OfferReply reply = AskOffers(current_scene, target_scene);
    // Any other reply clears the name, so no earlier redirect lingers.
    suspended_scene = reply == OfferReply::ShownNoAds ? target_scene : "";
    TrySetPreviousSceneName(current_scene);
    return reply;
}

OfferReply SceneLoaderBase::AskOffers(const std::string& current_scene, const std::string& target_scene) {
    const Offers candidates = offers(); // An offer may add and remove others.
    for (const auto& offer : candidates | std::views::reverse) {
        // Skips an offer that one asked earlier in this pass has removed.
        if (!Holds(offers(), offer)) continue;

        // Stays Skipped when the offer throws or is invalid, and the next one is asked.
        OfferReply reply = OfferReply::Skipped;
        Utils::Try(logTag() + "offer", [&] {
            if (offer->IsValid()) {
                reply = offer->TryShow(current_scene, target_scene);
            } else {
                LogMessage("Check Scene Offers removed invalid: " + Describe(*offer));
                // `candidates` still holds the offer, so it stays alive until the pass is over.
                std::erase(offers(), offer);
            }
        });

        if (reply == OfferReply::ShownNoAds) {
            LogMessage(fmt::format("Scene Offer redirect to {}: {}", GetTargetSceneName(), Describe(*offer)));
            return reply;
        }
        if (reply == OfferReply::ShowWithAds) {
            LogMessage("Scene Offer Shown with Ads: " + Describe(*offer));
            return reply;
        }
    }
    LogMessage("All Offers are checked and skipped");
    return OfferReply::Skipped;
}

// Leaving an offer's own scene does not count. Going from Menu through an offer's scene to Game,
// the previous scene is still Menu after the second switch.
void SceneLoaderBase::TrySetPreviousSceneName(const std::string& current_scene) {
    const auto isItsScene = [&](const auto& offer) { return offer->OfferScene() == current_scene; };
    if (std::ranges::none_of(offers(), isItsScene)) previous_scene = current_scene;
}

}
