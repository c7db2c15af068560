/*
 * Turns a strip of pictures by finger and brings it to rest on a whole step. During a drag each
 * frame adds the pointer's move to `content`; a release settles the step and tweens to it,
 * reporting to the listener as it goes. Pictures that pass a limit jump by the wrap length, and
 * their alpha follows their distance from the home point. `index` carries the result of the drag
 * to the snap, so it has to be final before the snap starts.
 */
#include "minigames/group_b/berry_carousels/swipe_manager.h"

#include "audio/audio_controller.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"

namespace Pelkor::MiniGame8 {

namespace {

/// Pixels a world unit on a 1280 x 720 screen, which shows 10 units from top to bottom.
constexpr float referencePixelsPerUnit = 72;
/// How close to opaque counts as resting at the home point. Positions pass through matrices, and far along the strip
/// a float is no finer than a ten-thousandth of a unit; a looser one would match in the last frames of a snap.
constexpr float opaqueTolerance = 1e-4f;

float PointerX() {
    return Engine::Input::pointerPosition().x;
}

}

float ReferencePixels(float pixels) {
    const Ref<Engine::Camera> camera = Engine::Camera::main();
    // With 108 pixels a unit, a drag of 108 counts as 72. Without a main camera the two scales are
    // equal and the pixels come back unchanged.
    const float perUnit = camera ? camera->pixelsPerUnit() : referencePixelsPerUnit;
    return perUnit > 0 ? pixels * referencePixelsPerUnit / perUnit : pixels;
}

void SwipeManager::Describe(Engine::Fields& field) {
    field("index", index);
    field("spacing", spacing);
    field("content", content);
    field("onSwipe", onSwipe);
    field("inertcia", inertcia);
    field("typeGlobal", typeGlobal);
    field("typeLocal", typeLocal);
    field("prevLimit", prevLimit);
    field("nextLimit", nextLimit);
    field("speed", speed);
}

void SwipeManager::OnCreate() {
    elements.clear();
    content->Walk(Engine::Inactive::Include, [this](Node& each) { return elements.emplace_back(each), true; });

    content->SetLocalPosition(Vec3(spacing * static_cast<float>(index), 1, 0));
    startContent = content->position();

    const int n = static_cast<int>(elements.size());
    const int h = n / 2;
    // Element 0 is `content` itself and is skipped. With eight pictures n is 9 and h is 4: x runs
    // -4.5, -9, -13.5, then 18, 13.5, 9, 4.5 and 0, so the last picture starts at the home point.
    for (int i = 1, later = 0; i < n; ++i) {
        const float x = i < h ? -static_cast<float>(i) * spacing : static_cast<float>(h - ++later + 1) * spacing;
        elements[i]->SetLocalPosition(Vec3(x, 0, 0));
        const float worldX = elements[i]->position().x;
        prevLimit = std::min(prevLimit, worldX);
        nextLimit = std::max(nextLimit, worldX);
        Fade(*elements[i]);
    }
}

void SwipeManager::OnEnable() {
    Listen(Engine::Gestures::OnTouchHeld, &SwipeManager::OnTouchHeld);
    Listen(Engine::Gestures::OnTouchEnd, &SwipeManager::OnTouchEnd);
}

Asset<Engine::Sprite> SwipeManager::Fade(Node& element) const {
    const Ref<Engine::SpriteRenderer> renderer = element.Get<Engine::SpriteRenderer>();
    if (!renderer) return nullptr;
    const float distance = glm::distance(Vec2(element.position()), startContent);
    // At 2.25 of a 4.5 spacing a picture is half opaque, and from a full spacing on it is
    // invisible. Its sprite is returned only at full alpha.
    float alpha = 1 - distance / spacing;
    if (alpha >= 1 - opaqueTolerance) alpha = 1;
    renderer->color.a = std::clamp(alpha, 0.f, 1.f);
    return alpha == 1 ? renderer->sprite : nullptr;
}

void SwipeManager::Wrap() {
    for (std::size_t i = 1; i < elements.size(); ++i) {
        Node& element = *elements[i];
        const float worldX = element.position().x;
        const float localX = element.localPosition().x;
        if (worldX > nextLimit)
            element.SetLocalPosition(Vec3(localX - wrapLength, 0, 0));
        else if (worldX < prevLimit)
            element.SetLocalPosition(Vec3(localX + wrapLength, 0, 0));
        Fade(element);
    }
}

int SwipeManager::IndexNow() const {
    return static_cast<int>(std::round(content->localPosition().x / spacing)); // half away from zero
}

void SwipeManager::MoveContent(float dx) {
    Vec3 local = content->localPosition();
    local.x += dx;
    content->SetLocalPosition(local);
    // The strip has to move first, as the wrap and the fade both read world positions.
    Wrap();
}

void SwipeManager::OnPressed(const Engine::Touch&) {
    AudioController::PlaySound("click");
    StopFingerTutorial();
    // A locked strip still clicks and stops the hint, but as no drag begins, its release does
    // nothing.
    if (onSwipe == mySwitch::Off) return;
    timeInertcia = Time::now();
    isSwipe = true;
    startPosSwipe = swipeFrom = Engine::Input::pointerPosition();
}

void SwipeManager::OnUpdate() {
    if (isShufle) return Spin();
    if (!isSwipe) return;
    index = IndexNow();
    offset = ReferencePixels(PointerX() - startPosSwipe.x) / 30;
    // Keeps where this frame's move began, which gives a quick release its direction.
    swipeFrom = std::exchange(startPosSwipe, Engine::Input::pointerPosition());
    MoveContent(offset);
}

void SwipeManager::Release() {
    // Both the press handler and the touch gesture end here; the second call finds the drag over,
    // so a flick is not counted twice.
    if (!isSwipe) return;
    StartFingerTutorial();
    isSwipe = false;
    // Must come before the snap, which aims at `index`: a quick flick left at index 2 makes it 1,
    // and the strip goes to 4.5.
    CheckInertcia();
    Snap();
}

void SwipeManager::CheckInertcia() {
    if (Time::now() - timeInertcia >= quickSeconds) return;
    // A lifted finger is let go a frame after its last move, which has already been taken into startPosSwipe;
    // the way that move went is from where the frame before it began.
    index += swipeFrom.x > PointerX() ? -1 : 1;
}

void SwipeManager::Snap() {
    snap.Kill();
    snap = Tween::LocalMoveX(content, spacing * static_cast<float>(index), snapSeconds)
               .OnUpdate(this, &SwipeManager::OnSnapUpdate);
}

void SwipeManager::Settle() {
    if (!snap.isActive()) return;
    std::exchange(snap, {}).Kill();
    Vec3 local = content->localPosition();
    local.x = spacing * static_cast<float>(index);
    content->SetLocalPosition(local);
    // With the snap gone nothing else would refresh the alphas, which still belong to the place it
    // was stopped at.
    for (std::size_t i = 1; i < elements.size(); ++i) Fade(*elements[i]);
}

void SwipeManager::OnSnapUpdate() {
    for (std::size_t i = 1; i < elements.size(); ++i)
        if (Asset<Engine::Sprite> found = Fade(*elements[i])) currentSprite = std::move(found);
    // Until a picture rests at home this reports the sprite found before. The listener gets the
    // same answer in several frames and must bear repeats.
    if (OnEndSwipe) OnEndSwipe(currentSprite, typeGlobal, typeLocal, callback());
    // A press made while the snap still runs is dropped here.
    isSwipe = false;
}

void SwipeManager::UpdateMainPosition() {
    startContent = content->position();
    Tween::DelayedCall(0, Clock::Real, this, [this] {
        isShufle = true;
        EndValue = Random::Pick(points);
    }).OnStart(this, [this] { onSwipe = mySwitch::Off; });
}

void SwipeManager::Spin() {
    // The step grows by `speed` each frame until it reaches `EndValue`. From an offset of 0
    // towards -4.5 the strip moves -0.5, -1 and so on to -4, which is -18 in all, or four whole
    // spacings.
    const float d = offset - speed;
    if (d > EndValue) {
        offset = d;
        index = IndexNow();
        MoveContent(offset);
    } else {
        onSwipe = mySwitch::On;
        isShufle = false;
    }
}

}
