/*
 * Counts game time down while help is active and, at zero, asks the bound game object for a tip or
 * for the move itself. The game's events switch the countdown on and off or start it over, and
 * player activity can restart it too. `Help` picks what comes next from the two flags and the tips
 * left.
 */
#include "toolkit/timers_hints/helper_item.h"

#include "framework/analytics/analytics_manager.h"
#include "toolkit/common/player_activity.h"

namespace Orbek {

void HelperItem::OnCreate() {
    _tipTimer = GetDelay();
    _shownTips = showTipsCount;
    _iHelperItem = helperItem.As<IHelperItem>();
    if (!_iHelperItem) {
        // Through a reference, `typeid` gives the object's real class, which the message then
        // names.
        const Component& provider = *helperItem;
        throw std::invalid_argument("Invalid cast the " + Engine::TypeName(typeid(provider)) + " to IHelperItem.");
    }
}

void HelperItem::OnEnable() {
    if (!_iHelperItem) return;
    Listen(_iHelperItem, &IHelperItem::ActiveHelper, [this] { SetHelperActive(true); });
    Listen(_iHelperItem, &IHelperItem::InactiveHelper, [this] { SetHelperActive(false); });
    Listen(_iHelperItem, &IHelperItem::RestoreHelper, &HelperItem::RestoreTimer);
    if (usePlayerActivity) Listen(PlayerActivity::PlayerActive, &HelperItem::RestoreTimer);
}

float HelperItem::GetDelay() const {
    // With `delayBetweenTips` at 3, mode 2 waits 6 to 7 seconds, mode 5 waits 7 to 9, and the
    // others wait 6.
    switch (Zelk::AnalyticsManager::game_mode) {
    case 2: return Random::Range(3.f, 4.f) + delayBetweenTips;
    case 5: return Random::Range(4.f, 6.f) + delayBetweenTips;
    default: return 3 + delayBetweenTips;
    }
}

void HelperItem::RestoreTimer() {
    _tipTimer = GetDelay();
    EndTip();
}

void HelperItem::SetHelperActive(bool active) {
    isActive = active;
    _tipTimer = GetDelay();
    if (!active) EndTip();
    ActiveChanged(active);
}

void HelperItem::OnFixedStep() {
    if (!isActive || !_iHelperItem) return;
    _tipTimer -= Time::delta();
    if (_tipTimer > 0) return;

    // This has to come before `Help`: it stops the old tip, and afterwards it would stop the one
    // just begun.
    RestoreTimer();
    TimeOut();
    Help();
}

void HelperItem::Help() {
    if (!infinityTips) {
        // The exchange uses the flag up, so the first expiry makes the move and the second
        // switches the helper off.
        if (std::exchange(doInsteadPlayer, false))
            MakeMove();
        else
            isActive = false;
    } else if (_shownTips > 0 || !doInsteadPlayer) {
        // With `showTipsCount` at 3, three expiries give tips, and the fourth makes the move and
        // refills the count. When `doInsteadPlayer` is false, tips go on and the count runs below
        // zero.
        --_shownTips;
        BeginTip();
    } else {
        _shownTips = showTipsCount;
        MakeMove();
    }
}

void HelperItem::BeginTip() {
    _isTip = true;
    _iHelperItem->ShowTip();
    ShowTip();
}

void HelperItem::EndTip() {
    // When the scene ends, the game's side may have gone first.
    if (std::exchange(_isTip, false) && _iHelperItem) _iHelperItem->StopTip();
}

void HelperItem::MakeMove() {
    _iHelperItem->DoInsteadPlayer();
    DoInsteadPlayer();
}

void HelperItem::Describe(Engine::Fields& field) {
    field("isActive", isActive);
    field("infinityTips", infinityTips);
    field("showTipsCount", showTipsCount);
    field("delayBetweenTips", delayBetweenTips);
    field("doInsteadPlayer", doInsteadPlayer);
    field("helperItem", helperItem);
    field("usePlayerActivity", usePlayerActivity);
}

}
