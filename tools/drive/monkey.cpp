#include "drive/monkey.h"

#include "drive/driver.h"
#include "drive/game_facts.h"
#include "drive/player.h"
#include "drive/screen_map.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr float landingsPerSecond = 10;
/// Buttons grow, slide and take near misses.
constexpr float exitMargin = 24;

struct Finger {
    Vec2 position, goal;
    int framesLeft = 0;
};

bool IsOverAnExit(Vec2 point) {
    const auto spares = [point](const Node& node) {
        if (node.tag != "Exit") return true;
        const auto area = ScreenArea(node);
        return !area || !Rect::Around(area->center(), area->size() + 2 * exitMargin).Contains(point);
    };
    return !std::ranges::all_of(World::roots(), [&](auto& root) { return root->Walk(Inactive::Skip, spares); });
}

/// Half the time on something that takes touches, or most of them would fall on the scenery.
Vec2 Aim(Hands& hands) {
    const std::vector<Ref<Node>> touchable = hands.Roll() < 0.5f ? TouchableNodes() : std::vector<Ref<Node>>();
    if (touchable.empty()) return hands.AnyPoint();
    const auto area =
        ScreenArea(*touchable[static_cast<std::size_t>(hands.Roll() * static_cast<float>(touchable.size()))]);
    return area ? area->min + area->size() * Vec2{hands.Roll(), hands.Roll()} : hands.AnyPoint();
}

Finger NextGesture(Hands& hands, Vec2 start) {
    const float kind = hands.Roll();
    if (kind < 0.6f) return {start, start, 1 + RoundToInt(hands.Roll(0, 5))};
    if (kind < 0.7f) return {start, start, RoundToInt(hands.Roll(20, 90))};
    return {start, Aim(hands), RoundToInt(hands.Roll(5, 45))};
}

Finger NextGesture(Hands& hands) {
    return NextGesture(hands, Aim(hands));
}

/// Moves the fingers that are down on by a frame, and lands a new one if `landing` says so and `lands` allows it.
template <class Lands>
void MoveFingers(Hands& hands, std::array<Finger, 3>& fingers, bool landing, const Lands& lands) {
    for (int number = 0; Finger & finger : fingers) {
        if (finger.framesLeft > 0) {
            finger.position = Lerp(finger.position, finger.goal, 1.f / static_cast<float>(finger.framesLeft));
            hands.Move(finger.position, number);
            if (--finger.framesLeft == 0) hands.Up(number);
        } else if (std::exchange(landing, false)) {
            if (const auto gesture = lands(); gesture) hands.Down((finger = *gesture).position, number);
        }
        ++number;
    }
}

// A child's rhythm: bursts of touches, and rests long enough for a chosen game's button to start it.
constexpr float busySecondsLongest = 8;
constexpr float restSecondsLongest = 12;
constexpr float backKeysPerSecond = 1.f / 25;
constexpr float backgroundsPerSecond = 1.f / 70;
/// Exits are big and in the corners; were every touch on them kept, no scene would last long enough to be seen.
constexpr float exitsKept = 0.3f;

int Frames(float seconds) {
    return std::max(RoundToInt(seconds * Time::ticksPerSecond), 1);
}

/// Now and then a grown-up plays a game that the child has opened, so that end panels and bonus games come its way.
constexpr float gamesPlayedForTheChild = 0.35f;

void PlayForTheChild(Driver& driver, Hands& hands) {
    const std::string scene = World::activeScene().name();
    const std::unique_ptr<Player> player = Players().at(scene)();
    const PlayStyle style{.level = static_cast<int>(hands.Roll() * static_cast<float>(player->levelCount()) * 0.999f),
                          .clumsy = hands.Roll() < 0.5f};
    // The child lets go first, and a finger let go on the back button takes the game away after all.
    hands.LiftAll();
    driver.Wait(0.5f);
    if (World::activeScene().name() != scene || Game::IsChangingScene()) return;
    driver.Note(fmt::format("a grown-up plays level {}{}", style.level, style.clumsy ? ", clumsily" : ""));
    const bool answered = std::exchange(driver.answersRatingRequests, true);
    player->Play(driver, style);
    driver.answersRatingRequests = answered;
}

/// Away and back, now and then with the fingers lifted meanwhile, as a system does when it takes the screen.
void VisitBackground(Hands& hands, std::array<Finger, 3>& fingers) {
    Application::SetBackground(true);
    if (hands.Roll() < 0.5f) {
        hands.LiftAll();
        for (Finger& finger : fingers) finger.framesLeft = 0;
    }
    Application::SetBackground(false);
}

}

void Monkey(Driver& driver, float seconds, bool stay) {
    Hands& hands = driver.hands;
    std::array<Finger, 3> fingers;

    for (int left = RoundToInt(seconds * Time::ticksPerSecond); left > 0; --left) {
        const bool landing = hands.Roll() < landingsPerSecond / Time::ticksPerSecond;
        MoveFingers(hands, fingers, landing, [&]() -> std::optional<Finger> {
            const Finger gesture = NextGesture(hands);
            if (stay && IsOverAnExit(gesture.position)) return std::nullopt;
            return gesture;
        });
        driver.Step();
    }
    hands.LiftAll();
    driver.Step();
}

void Roam(Driver& driver, float seconds) {
    Hands& hands = driver.hands;
    std::array<Finger, 3> fingers;
    const bool answered = std::exchange(driver.answersRatingRequests, false);

    bool busy = true;
    int spellLeft = Frames(hands.Roll(1, busySecondsLongest));
    const int frames = Frames(seconds);
    int left = frames;
    std::string seen;
    for (; left > 0 && !Application::quitRequested(); --left) {
        if (const std::string& scene = World::activeScene().name(); scene != seen && !Game::IsChangingScene()) {
            seen = scene;
            if (Players().contains(scene) && hands.Roll() < gamesPlayedForTheChild) {
                for (Finger& finger : fingers) finger.framesLeft = 0;
                PlayForTheChild(driver, hands);
            }
        }
        if (--spellLeft <= 0) {
            busy = !busy;
            spellLeft = Frames(hands.Roll(0.5f, busy ? busySecondsLongest : restSecondsLongest));
        }
        const float chance = hands.Roll() * Time::ticksPerSecond;
        if (busy && chance < backKeysPerSecond) {
            driver.Note("the monkey presses the back key");
            hands.Press(Key::Escape); // Its two frames count as the monkey's.
            left -= 1;
            continue;
        }
        if (busy && chance < backKeysPerSecond + backgroundsPerSecond) {
            driver.Note("the monkey sends the game to the background and back");
            VisitBackground(hands, fingers);
        }
        const bool landing = busy && hands.Roll() < landingsPerSecond / Time::ticksPerSecond;
        MoveFingers(hands, fingers, landing, [&]() -> std::optional<Finger> {
            const Vec2 start = Aim(hands);
            if (IsOverAnExit(start) && hands.Roll() >= exitsKept) return std::nullopt;
            return NextGesture(hands, start);
        });
        driver.Step();
    }
    hands.LiftAll();
    driver.Step();
    driver.answersRatingRequests = answered;
    // The grown-up takes the game back, and closes a test ad that the child left up, as the players do.
    if (const Ref<Node> ad = World::FindNode("Test Ad")) hands.Tap(Spot(ad->Find("Close Ad")).pixels());
    const float roamed = static_cast<float>(frames - std::max(left, 0)) / Time::ticksPerSecond;
    driver.Note(fmt::format("the monkey roamed for {:.1f} s{}", roamed,
                            Application::quitRequested() ? " and the game was closed" : ""));
}

}
