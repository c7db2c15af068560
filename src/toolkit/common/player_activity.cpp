/*
 * Counts down one timer shared by all callers, so two calls a frame would halve the wait.
 */
#include "toolkit/common/player_activity.h"

namespace Orbek {

void PlayerActivity::OnPlayerActiveLimit() {
    _limitTime -= Time::delta();
    if (_limitTime > 0) return;
    _limitTime = LimitTime;
    PlayerActive();
}

}
