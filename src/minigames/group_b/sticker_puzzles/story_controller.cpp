/*
 * Provides what the stories share: timed calls to Story, replays, saved progress and the hop along
 * an arc. MiniGame1Controller's event starts a story, and a touched sticker may restart it from
 * stateFinalIdle. The fish's leap is here too, with its own flag that tells whether it is in the
 * air.
 */
#include "minigames/group_b/sticker_puzzles/story_controller.h"

#include "engine/platform/preferences.h"
#include "framework/scenes/scene_loader_base.h"
#include "minigames/group_b/sticker_puzzles/mini_game1_controller.h"
#include "minigames/group_b/sticker_puzzles/sticker_controller.h"
#include "shell/end_panel/ui_panel.h"

namespace Pelkor::MiniGame1 {

using Engine::Preferences;

void StoryController::Describe(Engine::Fields& field) {
    field("winPanel", winPanel);
    field("delayShowGameOver", delayShowGameOver);
    field("isFinalIdleToGether", isFinalIdleToGether);
    field.Method("ShowBttnNextPlay", this, &StoryController::ShowBttnNextPlay);
}

void StoryController::OnEnable() {
    Listen(MiniGame1Controller::onPlayFinalAnimation, &StoryController::ONPlayFinalAnimation);
    Listen(StickerController::OnRestartFinalIdle, &StoryController::OnRestartFinalIdle);
}

void StoryController::ListenToEvents() {
    Listen(Animation2Controller::OnEventInvoke, &StoryController::OnAnimationEvent);
}

void StoryController::PlayStory(float delay) {
    Tween::DelayedCall(delay, Clock::Real, this, [this] { Story(); });
}

// The two waits add up: PlayStoryAfter(2.5, 1) takes the next step after 3.5 seconds.
void StoryController::PlayStoryAfter(float seconds, float delay) {
    Tween::DelayedCall(seconds, Clock::Real, this, [this, delay] { PlayStory(delay); });
}

void StoryController::ShowBttnNextPlayAfter(float seconds) {
    Tween::DelayedCall(seconds, Clock::Real, this, [this] { ShowBttnNextPlay(); });
}

// When the figures act separately, the touched one plays at once through the callback. When they
// act together, the callback is not used: the whole end is replayed, and touches before the story
// has finished are ignored, so two runs cannot overlap.
void StoryController::OnRestartFinalIdle(const Action& callback) {
    if (!isFinalIdleToGether) {
        callback();
    } else if (isCompleteFinalIdle) {
        state = stateFinalIdle;
        PlayStory(0);
    }
}

// A stored 9 becomes 10 and the scene is loaded again; a stored 10 shows the win panel and stays
// unchanged.
void StoryController::GameOver() {
    const int puzzle = Preferences::GetInt("PuzzleName", 0);
    if (puzzle > 9) {
        winPanel->Show();
        return;
    }
    Preferences::SetInt("PuzzleName", puzzle + 1);
    Zelk::SceneManagement::SceneLoaderBase::SwitchToScene("MiniGame1", -1);
}

void StoryController::Write(int story) {
    // Keys count from zero, so Write(1) sets Story0.
    Preferences::SetInt(fmt::format("Story{}", story - 1), 1);
    Log::Info("PlayerPrefs updated!");
}

Tween StoryController::JumpTo(const Ref<Node>& mover, const Ref<Node>& point, float power, float seconds,
                              Engine::Ease ease) {
    // The offset is fixed when this is called: from x = 2 to a point at x = 5 it is 3. Place the
    // mover first, or it lands elsewhere.
    return Tween::Jump(mover, point->position() - mover->position(), power, 1, seconds).SetRelative().SetEase(ease);
}

}

namespace {

constexpr float fishJumpPower = 3;
constexpr float fishJumpSeconds = 2;
constexpr float fishTurnSeconds = 0.3f;
// Counted from the start of the leap. It must stay above fishTurnSeconds, or the second turn would
// begin before the first is over.
constexpr float fishTurnBackAt = 0.5f;
constexpr float fishAngle = 45;

}

void FishController::Jump() {
    // Set before the tween begins, so another event arriving straight away picks a different fish.
    // It is cleared when the leap ends, after 2 seconds.
    isJumped = true;
    const auto turn = [this] {
        Tween::LocalRotate(node(), Vec3(0, 0, -fishAngle), fishTurnSeconds);
        Tween::DelayedCall(fishTurnBackAt, Clock::Real, this,
                           [this] { Tween::LocalRotate(node(), Vec3(0, 0, fishAngle), fishTurnSeconds); });
    };
    // The target is the fish's own position, so it comes down where it started.
    Tween::Jump(node(), node().position(), fishJumpPower, 1, fishJumpSeconds)
        .OnStart(this, turn)
        .OnComplete(this, [this] { isJumped = false; });
}
