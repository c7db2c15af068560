/*
 * Each turn looks afresh at the guests that wish and the treats that are free of focus, and taps
 * one treat matching the first wishing guest's TreatID. With no such guest or treat the turn
 * passes without a tap.
 */
#include "drive/player.h"
#include "minigames/group_b/guests_treats/desire_controller.h"
#include "minigames/group_b/guests_treats/personage_controller.h"
#include "minigames/group_b/guests_treats/treat_controller.h"

namespace Drive {

namespace {

using Pelkor::MiniGame3::PersonageController;
using Pelkor::MiniGame3::TreatController;

/// Taps the treat that the guest at the table wishes for, as often as he wants it.
class GuestsTreatsPlayer final : public Player {
    void TakeTurn() override {
        const auto wishing = All<PersonageController>([](PersonageController& guest) { return guest.isWishing(); });
        const auto resting = All<TreatController>([](TreatController& treat) { return !treat.focus; });
        if (wishing.empty() || resting.empty()) return;

        const int wanted = wishing.front()->desireController->TreatID;
        const bool wrong = Blunders();
        std::vector<Ref<TreatController>> choice;
        // With 2 wanted, a normal turn keeps the treats whose number is 2, and a blunder flips the
        // test and keeps the others. If that leaves none, nothing is tapped.
        for (const auto& treat : resting)
            if ((static_cast<int>(treat->treatsName) == wanted) != wrong) choice.push_back(treat);
        if (!choice.empty()) Tap(AnyOf(choice));
    }
};

}

std::unique_ptr<Player> MakeGuestsTreatsPlayer() {
    return std::make_unique<GuestsTreatsPlayer>();
}

}
