#include "drive/journey.h"

#include "drive/driver.h"
#include "drive/game_facts.h"
#include "drive/screen_map.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr float longestWayIn = 40;
constexpr float longestBonusGame = 90;
/// The buttons' slide back onto the panel.
constexpr float buttonsReturn = 1.2f;
constexpr int mostSwipes = 12;

Rect ScreenRect() {
    return Rect::At({0, 0}, Screen::size());
}

/// Waits while closing test ads, as a grown-up would; answers whether the condition came true in time.
bool AwaitClosingAds(Driver& driver, const std::function<bool()>& condition, float limit) {
    for (const float end = Time::realNow() + limit; !condition();) {
        // No time passes in the background.
        if (Time::realNow() > end || Application::isInBackground()) return false;
        if (const Ref<Node> close = Game::TestAdClose()) {
            driver.Note("closes a test ad");
            driver.hands.Tap(ScreenPoint(*close));
        } else {
            driver.Step();
        }
    }
    return true;
}

/// Until the node has kept still for a moment, as the list does once it has come in or stopped gliding.
void AwaitStillness(Driver& driver, const Ref<Node>& node) {
    std::optional<Vec2> last;
    for (int still = 0, left = 10 * Time::ticksPerSecond; still < 10 && left > 0 && node; --left) {
        const Vec2 now = ScreenPoint(*node);
        still = last && glm::distance(*last, now) < 0.5f ? still + 1 : 0;
        last = now;
        driver.Step();
    }
}

bool IsInSight(const Node& node) {
    const auto area = ScreenArea(node);
    const Rect screen = ScreenRect();
    return area && screen.Contains(area->min) && screen.Contains(area->max);
}

}

void Enter(Driver& driver, const std::string& scene) {
    const auto settled = [] { return !Game::IsChangingScene(); };
    AwaitClosingAds(driver, settled, longestWayIn);
    const Ref<Node> card = Game::GameButton(scene);
    if (!card) return driver.Fail(fmt::format("error there is no button for \"{}\" here", scene));

    AwaitStillness(driver, card);
    // Swipes go between the two rows, where no button takes the touch as a tap.
    const Vec2 middle = ScreenRect().center();
    const float rows = ScreenPoint(*card->parent()->parent()).y;
    for (int swipes = 0; swipes < mostSwipes && card && !IsInSight(*card); ++swipes) {
        const float way = (ScreenPoint(*card).x > middle.x ? -0.2f : 0.2f) * static_cast<float>(Screen::width());
        driver.hands.Drag({middle.x - way, rows}, {middle.x + way, rows}, 0.8f);
        AwaitStillness(driver, card);
    }
    if (!card || !IsInSight(*card))
        return driver.Fail(fmt::format("error the button for \"{}\" is out of sight", scene));

    driver.hands.Tap(ScreenPoint(*card));
    Await(driver, scene);
}

void Await(Driver& driver, const std::string& scene) {
    const auto arrived = [&] { return World::activeScene().name() == scene && !Game::IsChangingScene(); };
    if (!AwaitClosingAds(driver, arrived, longestWayIn)) driver.Fail(fmt::format("error \"{}\" did not open", scene));
}

void PlayBonusGame(Driver& driver) {
    const std::string scene = World::activeScene().name();
    if (!Game::StarsOnEndPanel()) return driver.Fail("error there is no end panel to play the bonus game on");

    bool over = false;
    const Delegate<bool> ends(&driver, [&over](bool buttonsBack) { over = buttonsBack; });
    Game::BonusGameEnds().Add(ends);
    // A star is caught once it is well on the screen. Where the camera moves on, it may leave by a side.
    const Rect reach = Rect::Around(ScreenRect().center(), Vec2(Screen::size()) * 0.85f);
    const auto popStar = [&] {
        for (const Ref<Node>& star : Game::BonusStars())
            if (IsTouchable(*star) && reach.Contains(ScreenPoint(*star)))
                return driver.hands.Tap(ScreenPoint(*star)), false;
        return over;
    };
    const bool ended = AwaitClosingAds(driver, popStar, longestBonusGame);
    Game::BonusGameEnds().Remove(ends);
    if (!ended) return driver.Fail("stuck in the bonus game of " + scene);

    driver.Wait(buttonsReturn);
    driver.Note(fmt::format("bonus {} stars={}", scene, Game::StarSlotsFilled().value_or(0)));
}

void Touch(Driver& driver, const std::string& path) {
    const Ref<Node> node = World::FindNode(path);
    if (!node) return driver.Fail(fmt::format("error there is no node \"{}\" to touch", path));
    if (!ScreenRect().Contains(ScreenPoint(*node)))
        return driver.Fail(fmt::format("error \"{}\" is off the screen", path));
    driver.hands.Tap(ScreenPoint(*node));
}

}
