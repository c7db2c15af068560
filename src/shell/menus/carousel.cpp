/*
 * Moves a row of buttons so that the selected one comes to rest in the centre. In every frame the
 * buttons are measured, moved to the other end if they are too far out, and faded; then the
 * nearest becomes the selection, unless GoToButtonMenu has fixed one. While no drag is on, Snap
 * eases the panel towards the selection. StartDrag gives the choice back to the nearest button.
 * SelectLevels writes the preference from which OnStart takes the first position.
 */
#include "shell/menus/carousel.h"

#include "engine/platform/preferences.h"
#include "engine/ui/image.h"

using Engine::Preferences;
using Zelk::Scenes;

namespace {

constexpr const char* startButtonKey = "currentLevel";
constexpr int places = 8;
constexpr float startStep = -173;
constexpr float wrapDistance = 3000;
constexpr float fadeSpeed = 10;
constexpr float snapSpeed = 5;
constexpr float snapDistance = 3;
constexpr float arrivalDistance = 1;
constexpr int announcedButton = 4;

// The limits belong to the nearer band: 140 is still opaque, 240 still gets 0.6, and anything
// beyond gets 0.2.
float AlphaAt(float distance) {
    return distance <= 140 ? 1 : distance <= 240 ? 0.6f : 0.2f;
}

Engine::RectTransform& RectOf(const Ref<Engine::Button>& button) {
    return button->rectTransform();
}

}

void ScrollRectSnap_CS::OnStart() {
    StartButton = Preferences::GetInt(startButtonKey) % places;
    bttnLenght = static_cast<int>(bttn.size());
    distance.resize(bttn.size());
    distReposition.resize(bttn.size());
    // The spacing of the first two buttons stands for the whole row, so there must be at least two
    // and they must be evenly spaced. With fewer, at() throws.
    bttnDistance =
        static_cast<int>(std::abs(RectOf(bttn.at(1)).anchoredPosition().x - RectOf(bttn.at(0)).anchoredPosition().x));
    // The stored number is wrapped to 0 to 7 above, so a stored 11 becomes button 3 and the panel
    // starts at -519.
    panel->SetAnchoredPosition({static_cast<float>(StartButton) * startStep, 0});
}

void ScrollRectSnap_CS::OnUpdate() {
    for (std::size_t i = 0; i < distance.size(); ++i) Measure(i);
    if (targetNearestButton) {
        // The search runs backwards, so of equally near buttons the last wins. The subtraction
        // turns the reverse position into an index: with eight buttons, index 5 lies 6 before
        // rend, and 6 - 1 = 5.
        const auto lastNearest = std::min_element(distance.rbegin(), distance.rend());
        minButtonNum = static_cast<int>(distance.rend() - lastNearest - 1) % places;
    }
    if (!dragging) Snap();
}

// The sign is positive for a button left of the centre, and the wrap moves it the same way by one
// row. Where world and anchored units agree, eight buttons 700 apart make 5600, so one 3100 to the
// left lands 2500 to the right. The stored distance is the one before the move; the next frame
// measures again.
void ScrollRectSnap_CS::Measure(std::size_t index) {
    Engine::RectTransform& rect = RectOf(bttn[index]);
    distReposition[index] = center->node().position().x - rect.node().position().x;
    distance[index] = std::abs(distReposition[index]);

    if (distance[index] > wrapDistance) {
        const float wholeRow = std::copysign(static_cast<float>(bttnLenght * bttnDistance), distReposition[index]);
        rect.SetAnchoredPosition(rect.anchoredPosition() + Vec2(wholeRow, 0));
    }
    if (!isAllVisible) {
        Color& color = rect.node().Get<Engine::Image>()->color;
        // The alpha covers a share of the remaining gap, so a frame of 0.02 s closes a fifth of
        // it.
        color = Color(1, 1, 1, Engine::Lerp(color.a, AlphaAt(distance[index]), Time::delta() * fadeSpeed));
    }
}

void ScrollRectSnap_CS::Snap() {
    const Ref<Engine::Button>& selected = bttn.at(static_cast<std::size_t>(minButtonNum));
    const float goal = -RectOf(selected).anchoredPosition().x;
    Vec2 position = panel->anchoredPosition();
    position.x = Engine::Lerp(position.x, goal, Time::delta() * lerpSpeed);
    // Easing alone only creeps closer to the goal, so the last 3 units are jumped. That also makes
    // the arrival test below succeed.
    if (std::abs(position.x - goal) < snapDistance) position.x = goal;
    panel->SetAnchoredPosition(position);

    const bool hasArrived = std::abs(position.x - goal) < arrivalDistance;
    // The flag is spent by the first arrival after a drag, whichever button that is, and only
    // StartDrag clears it. The order of the conditions matters: the flag must not be set before
    // arrival.
    if (hasArrived && !std::exchange(messageSend, true) && minButtonNum == announcedButton)
        Log::Info("MESSAGE SEND: {}", selected->node().name);
}

void ScrollRectSnap_CS::StartDrag() {
    messageSend = false;
    lerpSpeed = snapSpeed;
    dragging = true;
    targetNearestButton = true;
}

bool ScrollRectSnap_CS::GoToButtonMenu(Scenes target) {
    // The overload below takes a button index, so scenes outside the range must be turned away
    // before the subtraction. MiniGame1 becomes button 0.
    if (target < Scenes::MiniGame1 || target > Scenes::MiniGame15) return false;
    return GoToButtonMenu(static_cast<int>(target) - static_cast<int>(Scenes::MiniGame1));
}

bool ScrollRectSnap_CS::GoToButtonMenu(int scene) {
    // Without this the next OnUpdate would replace the choice with the nearest button. The index
    // has to exist in bttn, because Snap looks it up with at().
    targetNearestButton = false;
    return std::exchange(minButtonNum, scene) == scene;
}

void ScrollRectSnap_CS::Describe(Engine::Fields& field) {
    using Self = ScrollRectSnap_CS;
    field("panel", panel);
    field("bttn", bttn);
    field("center", center);
    field("StartButton", StartButton);
    field("lerpSpeed", lerpSpeed);
    field("targetNearestButton", targetNearestButton);
    field("isAllVisible", isAllVisible);
    field.Method("StartDrag", this, &Self::StartDrag);
    field.Method("EndDrag", this, &Self::EndDrag);
    field.Method("GoToButton", this, &Self::GoToButton);
    // The casts choose between the two overloads, which content reaches under different names.
    field.Method("GoToButtonMenu", this, static_cast<bool (Self::*)(int)>(&Self::GoToButtonMenu));
    field.Method("GoToButtonOfScene", this, static_cast<bool (Self::*)(Scenes)>(&Self::GoToButtonMenu));
}

void SelectLevels::SetSelectLevel() {
    Log::Info("currentLevel: {}", level);
    Preferences::SetInt(startButtonKey, level);
    Preferences::Save();
}

void SelectLevels::Describe(Engine::Fields& field) {
    field("level", level);
    field.Method("SetSelectLevel", this, &SelectLevels::SetSelectLevel);
}
