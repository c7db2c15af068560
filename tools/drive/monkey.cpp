#include "drive/monkey.h"

#include "drive/driver.h"
#include "drive/screen_map.h"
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

Finger NextGesture(Hands& hands) {
    const Vec2 start = Aim(hands);
    const float kind = hands.Roll();
    if (kind < 0.6f) return {start, start, 1 + RoundToInt(hands.Roll(0, 5))};
    if (kind < 0.7f) return {start, start, RoundToInt(hands.Roll(20, 90))};
    return {start, Aim(hands), RoundToInt(hands.Roll(5, 45))};
}

}

void Monkey(Driver& driver, float seconds, bool stay) {
    Hands& hands = driver.hands;
    std::array<Finger, 3> fingers;

    for (int left = RoundToInt(seconds * Time::ticksPerSecond); left > 0; --left) {
        bool landing = hands.Roll() < landingsPerSecond / Time::ticksPerSecond;
        for (int number = 0; Finger & finger : fingers) {
            if (finger.framesLeft > 0) {
                finger.position = Lerp(finger.position, finger.goal, 1.f / static_cast<float>(finger.framesLeft));
                hands.Move(finger.position, number);
                if (--finger.framesLeft == 0) hands.Up(number);
            } else if (std::exchange(landing, false)) {
                const Finger gesture = NextGesture(hands);
                if (!stay || !IsOverAnExit(gesture.position)) hands.Down((finger = gesture).position, number);
            }
            ++number;
        }
        driver.Step();
    }
    hands.LiftAll();
    driver.Step();
}

}
