/*
 * Plays a game by repeated turns, each chosen by a subclass, until the end panel shows its stars
 * or patience runs out. Spots turn nodes and world points into pixels for the hands, and taps and
 * drags pass through Blunders, which makes a clumsy player err about one time in four.
 */
#include "drive/player.h"

#include "drive/game_facts.h"
#include "drive/screen_map.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"

namespace Drive {

namespace {

constexpr float patience = 600;
constexpr float glance = 0.1f;
constexpr float blunderChance = 0.25f;

}

// The node must exist here, since its position is read at once to have something to fall back on.
Spot::Spot(const Ref<Node>& node) : node(node), lastSeen(ScreenPoint(*node)) {}

// Converted once, so the spot keeps these pixels even if the camera moves later.
Spot::Spot(Vec2 world) : lastSeen(Engine::Camera::main()->WorldToScreen(world)) {}

Spot Spot::AtPixels(Vec2 pixels) {
    Spot spot;
    spot.lastSeen = pixels;
    return spot;
}

Vec2 Spot::pixels() const {
    if (node) lastSeen = ScreenPoint(*node);
    return lastSeen;
}

bool Spot::isOnScreen() const {
    return Engine::Rect::At({0, 0}, Engine::Screen::size()).Contains(pixels());
}

void Player::Play(Driver& runner, PlayStyle chosen) {
    driver = &runner;
    style = chosen;
    const std::string scene = Engine::World::activeScene().name();
    const auto won = [] { return Game::StarsOnEndPanel().has_value(); };

    // In turns and not in seconds, since no time passes in the background.
    for (float spent = 0; spent < patience && !won();) {
        const float start = Time::realNow();
        const int landings = hands().landings();
        // A grown-up closes a test ad, as the child could not.
        if (const Ref<Node> close = Game::TestAdClose()) {
            driver->Note("closes a test ad");
            hands().Tap(Spot(close).pixels());
        } else if (!Game::IsChangingScene() && Engine::World::activeScene().name() == scene) {
            TakeTurn();
        }

        // Only a turn that touched the screen is paced: at a pace of 1.5 s, a turn of 0.6 s is
        // followed by up to 0.9 s.
        const float rest = hands().landings() > landings ? pace() - (Time::realNow() - start) : 0;
        driver->WaitUntil(won, std::max(rest, glance));
        // Charges at least a glance, so the loop ends within about 6000 turns even if the clock
        // stands still.
        spent += std::max(Time::realNow() - start, glance);
    }
    hands().LiftAll();

    if (won())
        driver->Note(fmt::format("won {} stars={}", scene, *Game::StarsOnEndPanel()));
    else
        driver->Fail("stuck " + scene);
}

bool Player::Blunders() {
    return style.clumsy && hands().Roll() < blunderChance;
}

void Player::Tap(const Spot& spot) {
    hands().Tap(spot.pixels());
    if (!Blunders()) return;
    Wait(0.05f);
    hands().Tap(spot.pixels());
}

void Player::Drag(const Spot& from, const Spot& to, float seconds) {
    const Vec2 start = from.pixels();
    const float share = Blunders() ? hands().Roll(0.2f, 0.6f) : 1;
    hands().Down(start);
    Wait(0.05f);
    // A half drag also takes less time, so its speed is the same: a share of 0.5 turns 0.6 s into
    // 0.3 s.
    hands().Slide([&] { return Engine::Lerp(start, to.pixels(), share); }, seconds * share);
    Wait(0.05f);
    hands().Up();
    driver->Step();
}

}
