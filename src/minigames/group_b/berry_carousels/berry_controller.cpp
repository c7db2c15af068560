/*
 * Runs one berry from its random pick to its landing in the basket. OnStart fills both carousels
 * and the flight path, MoveToPlate brings the berry in, and GetNextSprite checks each half as its
 * carousel stops. Two right halves lock the berry and raise OnCheckComplete; the listener has to
 * call MoveToBasket, which ends with OnInBasket.
 */
#include "minigames/group_b/berry_carousels/berry_controller.h"

#include "minigames/group_b/berry_carousels/mini_game8_controller.h"

namespace Pelkor::MiniGame8 {

void Berry::Describe(Engine::Fields& field) {
    field("tSprite", tSprite);
    field("mSprite", mSprite);
    field("bSprite", bSprite);
    field("topSprites", topSprites);
    field("bottomSprites", bottomSprites);
    field("fullSprite", fullSprite);
}

void BerryInitialize::OnCreate() {
    elements = node().GetAllInChildren<Engine::SpriteRenderer>(Engine::Inactive::Include);
}

void BerryInitialize::SetSprite(const std::vector<Asset<Engine::Sprite>>& sprites, const Asset<Engine::Sprite>&) {
    // There must be at least as many pictures as renderers, or at() throws; surplus pictures are
    // ignored.
    for (std::size_t i = 0; i < elements.size(); ++i) elements[i]->sprite = sprites.at(i);
}

void BerryController::Describe(Engine::Fields& field) {
    field("globalPosition", globalPosition);
    field("topElement", topElement);
    field("bottomElement", bottomElement);
    field("middleElement", middleElement);
    field("wishBerry", wishBerry);
    field("_pathTransform", _pathTransform);
    field("topSwipe", topSwipe);
    field("bottomSwipe", bottomSwipe);
    field("topSparkle", topSparkle);
    field("bottomSparkle", bottomSparkle);
}

void BerryController::OnEnable() {
    Listen(topSwipe, &SwipeManager::OnEndSwipe, &BerryController::GetNextSprite);
    Listen(bottomSwipe, &SwipeManager::OnEndSwipe, &BerryController::GetNextSprite);
}

void BerryController::OnStart() {
    _path.clear();
    // The points are read once, so markers moved later do not change the flight.
    for (const Ref<Node>& point : _pathTransform) _path.push_back(point->position());

    // Needs the game controller's Instance, which is set in its OnCreate. Each call uses up one
    // berry of the pool.
    berry = MiniGame8Controller::GetRandomBerry();
    if (wishBerry) wishBerry->sprite = berrySprite = berry.fullSprite;
    topElement->SetSprite(berry.topSprites, berry.tSprite);
    middleElement->sprite = berry.mSprite;
    bottomElement->SetSprite(berry.bottomSprites, berry.bSprite);
}

void BerryController::Lock() {
    topSwipe->onSwipe = bottomSwipe->onSwipe = mySwitch::Off;
}

void BerryController::MoveToPlate() {
    Lock();
    Tween::MoveY(node(), 0, arrivalSeconds).OnComplete(this, [this] {
        // The carousels take their main position only after the berry has arrived, since the move
        // changes where they stand.
        topSwipe->UpdateMainPosition();
        bottomSwipe->UpdateMainPosition();
        Log::Info("Main position updated!");
    });
}

void BerryController::MoveToBasket() {
    Lock();
    // The last half may still be easing into place; the fading is measured from where the berry stands.
    topSwipe->Settle();
    bottomSwipe->Settle();
    const Tween flight = Tween::Path(node(), _path, flightSeconds, Engine::PathType::CubicBezier, 10);
    flight.OnComplete(this, [this] {
        // The basket gets the picture before the node is switched off.
        OnInBasket(berrySprite);
        node().SetActive(false);
    });
    // Join runs the shrinking alongside the flight, over the same seconds.
    Tween::Sequence().Append(flight).Join(Tween::Scale(node(), flightScale, flightSeconds));
}

void BerryController::GetNextSprite(const Asset<Engine::Sprite>& sprite, TypeGlobalPosition typeGlobal,
                                    TypeLocalPosition typeLocal, const Engine::Delegate<bool>& callback) {
    // Reports meant for a berry at another place on the table are dropped before any state
    // changes.
    if (typeGlobal != globalPosition) return;

    const bool top = typeLocal == TypeLocalPosition::Top;
    bool& complete = top ? topComplete : bottomComplete;
    const bool matches = sprite == (top ? berry.tSprite : berry.bSprite);
    // complete still holds the previous result here, so the sparkle plays only when a half turns
    // from wrong to right, not when it stops on the right picture again.
    if (matches && !complete)
        if (const Ref<Engine::ParticleSystem>& sparkle = top ? topSparkle : bottomSparkle) sparkle->Play();
    complete = matches;
    callback(!matches);

    // A half can be spun away again, so both marks have to hold at the same time. With the top
    // right and the bottom wrong, isCompleted is false; once the bottom matches too, the berry
    // locks and reports.
    if (!topComplete) {
        isCompleted = false;
        return;
    }
    isCompleted = bottomComplete;
    if (!isCompleted) return;
    Lock();
    OnCheckComplete(globalPosition);
}

}
