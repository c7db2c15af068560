/*
 * Runs the balloon side of the candy game, from spawning to scoring. The spawner creates balloons
 * on a timer; a balloon draws its candy by shared weights, and the draw shifts those weights for
 * the next one. A tap lets the candy fall, and once it rests in a basket of its kind a coin flies
 * off. Coin arrivals fill the progress icon, and the last one of a phase raises the basket count,
 * which changes both the weights and the balloons' motion. The pieces reach each other through
 * static instances that may be null, so they are tested before use.
 */
#include "audio/audio_controller.h"
#include "engine/core/names.h"
#include "engine/physics/colliders.h"
#include "minigames/group_a/candy_basket/candy_basket.h"
#include "toolkit/pools/pool.h"
#include "toolkit/pools/pool_manager.h"

using Zelk::AudioController;
using Kind = BasketScript::TypesBasket;

// The candy kinds' weights, shifted after every draw.

void BallsAndSweetController::SetProbability(int value) {
    const int b = countBaskets;
    // The value is the kind GetIndex has just drawn, 1 to 5. Kinds 3 and 4 put the weights back to
    // even. Kinds 1, 2 and 5 shift them further, except at one basket count each (5, 3 and 4 in
    // that order), where they reset too.
    switch (value) {
    case 3:
    case 4: SetDefault(); break;
    case 1: b == 5 ? SetDefault() : SetPropbability(b); break;
    case 2: b == 3 ? SetDefault() : SetPropbability(b); break;
    case 5: b == 4 ? SetDefault() : SetPropbability(b); break;
    default: break;
    }
}

void BallsAndSweetController::SetDefault() {
    for (auto& prob : probs) prob.procent = 20;
}

void BallsAndSweetController::SetPropbability(int countBasket) {
    if (probs.size() < 5) return;
    int& p0 = probs[0].procent;
    int& p1 = probs[1].procent;
    int& p2 = probs[2].procent;
    int& p3 = probs[3].procent;
    int& p4 = probs[4].procent;
    // From an even 20 each, three baskets give 26, 26, 26, 10, 10. The thirds are whole numbers,
    // 20 / 3 = 6, so the sum drops to 98; GetIndex copes, because kind 1 gets whatever the first
    // four leave over. The gains read p3 before it is cut, so the cut must stay below them.
    if (countBasket == 3) {
        p0 += p3 / 3;
        p1 += p3 / 3;
        p2 += p3 / 3;
        p3 -= p3 / 2;
        p4 -= p4 / 2;
    } else if (countBasket == 4) {
        p0 += p3 / 4;
        p1 += p3 / 4;
        p2 += p3 / 4;
        p3 -= p3 / 4;
        p4 = 0;
    } else {
        // Any other basket count lands here. Even weights become 35, 35, 10, 10, 10: p3 / 2 is 10,
        // times 3 is 30, halved is 15.
        p0 += ((p3 / 2) * 3) / 2;
        p1 += ((p3 / 2) * 3) / 2;
        p2 -= p3 / 2;
        p3 -= p3 / 2;
        p4 -= p4 / 2;
    }
}

// The spawner.

void GameBalloonsController::path::Describe(Engine::Fields& field) {
    field("id", id);
    field("free", free);
}

void GameBalloonsController::Describe(Engine::Fields& field) {
    BaseController::Describe(field);
    field("balloonParent", balloonParent);
    field("balloonTemplate", balloonTemplate);
    field("backgroundTemplate", backgroundTemplate);
    field("BallonsBackground", BallonsBackground);
    field("maxBallon", maxBallon);
    field("timeFirstGhost", timeFirstGhost);
    field("timeCreate", timeCreate);
    field("img", img);
    field("images", images);
    field("Title", Title);
    field("titleText", titleText);
    field("TitleMiss", TitleMiss);
    field("titleMissText", titleMissText);
    field("coinTemplate", coinTemplate);
    field("ProgresTransform", ProgresTransform);
    field("paths", paths);
}

void GameBalloonsController::Init() {
    BaseController::Init();
}

void GameBalloonsController::OnStart() {
    if (MovingCoin::instance) MovingCoin::instance->Init();
    balloonsFinished = 0;
    balloonsMissClick = 0;
    // Spawns once after timeFirstGhost, then every timeCreate without end. With the defaults of 1
    // and 2 seconds that is at 1, 3, 5 and so on. Front and background balloons get a timer each.
    const auto repeat = [this](auto spawn) {
        Tween::DelayedCall(timeFirstGhost, Clock::Game, this, [this, spawn] {
            (this->*spawn)();
            Tween::DelayedCall(timeCreate, Clock::Game, this, [this, spawn] {
                (this->*spawn)();
            }).SetLoops(Tween::endless);
        });
    };
    repeat(&GameBalloonsController::AddBallon);
    if (BallonsBackground) repeat(&GameBalloonsController::AddBallon2);
}

void GameBalloonsController::AddBallon() {
    if (!balloonTemplate) {
        Log::Info("Немає шаблону кульки");
        return;
    }
    // The cap is tested before a path is taken, so a refused spawn leaves no slot reserved.
    if (countBallon >= maxBallon) return;
    obj = balloonTemplate->InstantiateAt({-17, 6, 0}, balloonParent);
    // The path has to be set before the balloon's OnStart, which reads it once to begin following.
    // PathRandom gives 0 when no slot is free, and SetPathRandom then picks a path itself.
    if (const auto balloon = obj->Get<BallonScript>()) balloon->SetPathRandom(PathRandom());
    ++countBallon;
    if (BallsAndSweetController::Instance) BallsAndSweetController::Instance->balloonList.push_back(obj);
}

// Background balloons skip the maxBallon test and do not enter balloonList, but they add to
// countBallon and so take up room that AddBallon counts.
void GameBalloonsController::AddBallon2() {
    if (!backgroundTemplate) {
        Log::Info("Немає шаблону фонової кульки");
        return;
    }
    obj = backgroundTemplate->InstantiateAt({-17, 6, 0}, balloonParent);
    if (const auto balloon = obj->Get<BallonScript>()) balloon->SetPathRandom(0);
    ++countBallon;
}

// Takes the first free slot in list order, not a random one, and marks it used until CheckPath
// frees it. Returns the slot's id, or 0 when all are taken.
int GameBalloonsController::PathRandom() {
    for (auto& slot : paths)
        if (slot.free) {
            slot.free = false;
            return slot.id;
        }
    return 0;
}

void GameBalloonsController::CheckPath(int pathName) {
    // Ids start at 1, so id 3 frees paths[2]; that holds only while the list is kept in id order.
    // Numbers outside 1 to 5, such as 0 for a balloon without a path, are ignored.
    if (pathName >= 1 && pathName <= 5 && pathName <= static_cast<int>(paths.size())) paths[pathName - 1].free = true;
}

void GameBalloonsController::CreateMoney(const Ref<Node>& at) {
    if (!coinTemplate) {
        Log::Info("Немає шаблону монетки");
        return;
    }
    const Ref<Node> coin = coinTemplate->InstantiateAt(at->position());
    if (const auto script = coin->Get<CoinScript>(); script && ProgresTransform)
        script->Move(ProgresTransform->position());
    moneys.push_back(coin);
}

// Cuts off the sound still playing, so quick taps do not talk over each other; an empty name stops
// it as well. Returns the new sound's length, or 0 when nothing was started.
float GameBalloonsController::playSound(const std::string& clip, bool) {
    if (playingSound.IsPlaying()) playingSound.Stop();
    if (clip.empty()) return 0;
    playingSound = AudioController::PlaySound(clip);
    return playingSound ? playingSound.Length() : 0;
}

void GameBalloonsController::SetTitleBallonsFinished() {
    ++balloonsFinished;
    if (Title) Title->text = titleText + std::to_string(balloonsFinished);
}

void GameBalloonsController::SetTitleBallonsMissClick() {
    ++balloonsMissClick;
    if (TitleMiss) TitleMiss->text = titleMissText + std::to_string(balloonsMissClick);
}

void GameBalloonsController::SetSerchImage() {
    indexImg = Random::Range(0, 5);
    Log::Info("{}", indexImg);
    if (img && indexImg < static_cast<int>(images.size())) img->sprite = images[indexImg];
}

// A balloon.

void BallonScript::Describe(Engine::Fields& field) {
    field("skltn", skltn);
    field("speed", speed);
    field("candy", candy);
    field("phrasa", phrasa);
    field("spritesCandy", spritesCandy);
}

void BallonScript::OnCreate() {
    ownCollider = node().Get<Engine::Collider>();
    if (ownCollider) ownCollider->isTrigger = true;
    if (candy) {
        candyRenderer = candy->Get<Engine::SpriteRenderer>();
        candyBody = candy->Get<Engine::RigidBody>();
        candyScript = candy->Get<CandyScript>();
    }
    follower = node().GetOrAdd<Engine::PathFollower>();
    follower->logging = true;
}

void BallonScript::OnEnable() {
    Listen(Engine::Gestures::OnTouchStart, &BallonScript::OnTouchStart);
    Listen(Engine::Gestures::OnTouchEnd, &BallonScript::OnTouchEnd);
    Listen(GameEnd::DisableBalloons, &BallonScript::OnDisableBalloons);
}

void BallonScript::OnStart() {
    if (skltn) skltn->state().OnComplete.Add(this, &BallonScript::OnComplete);
    SetSkin(Random::Range(1, 5));
    SetCandy(GetIndex(Random::Range(0, 100)));
    const auto* controller = BallsAndSweetController::Instance;
    const bool turns = controller && controller->countBaskets > 3;
    if (path != ListPaths::None)
        follower->Follow(Engine::EnumName(path), speed,
                         turns ? Engine::PathFollower::Mode::PingPong : Engine::PathFollower::Mode::Once);
}

void BallonScript::OnUpdate() {
    // Only a change of travel direction gets past this line. Each turn draws a new candy, and that
    // draw shifts the shared weights again.
    if (!follower || !follower->isFollowing() || follower->direction() == direction) return;
    direction = follower->direction();
    SetCandy(GetIndex(Random::Range(0, 100)));
}

void BallonScript::SetSkin(int value) {
    SkinsBalloon skin = SkinsBalloon::balloonViolet;
    if (value >= 1 && value <= 4) skin = static_cast<SkinsBalloon>(value - 1);
    if (skltn) skltn->SetSkin(Engine::EnumName(skin));
}

// Walks up the running sum of the weights until it reaches value. With 20 each, 0 to 20 gives kind
// 3, up to 40 kind 4, up to 60 kind 2, up to 80 kind 5 and anything above kind 1, so 50 returns 2.
// The fifth weight is not compared, since kind 1 is what remains.
int BallonScript::GetIndex(int value) {
    auto* controller = BallsAndSweetController::Instance;
    std::array<int, 5> p{20, 20, 20, 20, 20};
    if (controller)
        for (std::size_t i = 0; i < 5 && i < controller->probs.size(); ++i) p[i] = controller->probs[i].procent;
    int kind = 1;
    if (value <= p[0])
        kind = 3;
    else if (value <= p[0] + p[1])
        kind = 4;
    else if (value <= p[0] + p[1] + p[2])
        kind = 2;
    else if (value <= p[0] + p[1] + p[2] + p[3])
        kind = 5;
    temp = kind;
    // Changes the weights for the next draw by any balloon, so GetIndex must not be called just to
    // look at a result.
    if (controller) controller->SetProbability(temp);
    return kind;
}

// Kinds 1 to 5 map to the enumerator and sprite at one less: 4 is Candy4 and spritesCandy[3]. The
// candy gets a copy of the kind because a basket compares typeCandy later, when the balloon may be
// gone.
void BallonScript::SetCandy(int value) {
    const Kind kind = value >= 1 && value <= 4 ? static_cast<Kind>(value - 1) : Kind::Candy5;
    typeBallon = kind;
    if (candyScript) candyScript->typeCandy = kind;
    if (candyRenderer) {
        const int index = std::clamp(value, 1, 5) - 1;
        candyRenderer->sprite = spritesCandy[static_cast<std::size_t>(index)];
        candyRenderer->sortingOrder = 8;
    }
    if (!candy || !candyScript) return;
    if (!candyScript->myCollider) {
        const auto shape = candy->Add<Engine::PolygonCollider>();
        if (candyRenderer) shape->sprite = candyRenderer->sprite;
        candyScript->myCollider = shape;
    }
    if (!candyScript->collisionCollider) {
        const auto shape = candy->Add<Engine::PolygonCollider>();
        if (candyRenderer) shape->sprite = candyRenderer->sprite;
        candyScript->collisionCollider = shape;
    }
    candyScript->collisionCollider->isTrigger = true;
}

void BallonScript::SetPathRandom(int index) {
    // 0 asks for a path to be picked here and 1 to 10 name one directly. Anything else becomes
    // None, and OnStart then follows no path.
    if (index == 0) index = Random::Range(1, 5);
    path = index >= 1 && index <= 10 ? static_cast<ListPaths>(index) : ListPaths::None;
}

void BallonScript::OnTouchStart(const Engine::Gesture& gesture) {
    if (BallsAndSweetController::isGameOver || bursting || !gesture.Picked(node())) return;
    focus = true;
    if (candy && candy->parent().get() == &node()) {
        // Leave destroys the balloon's node, so the candy has to be out from under it before the
        // burst ends. Keeping the world pose stops it from jumping, and turning simulated on lets
        // it fall.
        candy->SetParent(nullptr, Engine::Keep::WorldPose);
        if (candyBody) candyBody->simulated = true;
    }
    DeleteBalloon();
    if (GameBalloonsController::Instance) GameBalloonsController::Instance->playSound(phrasa, false);
}

void BallonScript::OnTouchEnd(const Engine::Gesture&) {
    focus = false;
}

// Starts the burst and leaves the removal to OnComplete, which calls Leave when the animation
// ends. Taps, the top line and the end of the game all come here; the first one wins.
void BallonScript::DeleteBalloon() {
    if (bursting) return;
    bursting = true; // Stands for no longer listening to taps and to the end of the game.
    if (skltn) skltn->state().SetAnimation(0, "burst", false);
    const auto* controller = BallsAndSweetController::Instance;
    if (controller && controller->isPaying) BallsAndSweetController::Instance->LimitsBaskets(candy);
    // With no skeleton there is no animation whose end could call Leave, so the balloon goes now.
    if (!skltn) Leave();
}

void BallonScript::OnComplete(Engine::TrackEntry& entry) {
    if (entry.name() == "burst") Leave();
}

void BallonScript::Leave() {
    // A balloon can touch the right border while its burst is still playing, so both routes may
    // end here. Without the flag countBallon would drop by 2 for one balloon.
    if (left) return;
    left = true;
    if (auto* spawner = GameBalloonsController::Instance) {
        spawner->CheckPath(static_cast<int>(path));
        spawner->SetCountBallons(-1);
    }
    if (auto* controller = BallsAndSweetController::Instance) std::erase(controller->balloonList, Ref<Node>(node()));
    node().Destroy();
}

void BallonScript::OnTriggerEnter(Engine::Collider& other) {
    if (other.node().name == "TopLine") {
        if (bursting) return;
        if (GameBalloonsController::Instance) GameBalloonsController::Instance->SetTitleBallonsFinished();
        DeleteBalloon();
    } else if (other.node().name == "Right") {
        Leave();
    }
}

void BallonScript::OnDisableBalloons() {
    DeleteBalloon();
}

// A candy.

void CandyScript::Describe(Engine::Fields& field) {
    field("myCollider", myCollider);
    field("collisionCollider", collisionCollider);
    field("typeCandy", typeCandy);
    field("sortingOrderDisable", sortingOrderDisable);
    field("sortingOrderEnable", sortingOrderEnable);
}

void CandyScript::EatMe(const Ref<BasketScript>& basket) {
    if (BallsAndSweetController::Instance)
        BallsAndSweetController::Instance->RimbolEatCandyInBasket(basket, Ref<Node>(node()));
}

void CandyScript::OnTriggerEnter(Engine::Collider& other) {
    if (other.node().tag != "Personage") return;
    isEating = true;
    if (spriteRenderer) spriteRenderer->sortingOrder = sortingOrderEnable;
    if (const auto caterpillar = other.node().GetInParents<RimboScript>())
        caterpillar->Grab(RimboScript::NextActionsAfterWalk::grab);
}

void CandyScript::OnTriggerStay(Engine::Collider& other) {
    const std::string& tag = other.node().tag;
    if (tag == "Basket") {
        if (Ontriger) return;
        const auto body = node().Get<Engine::RigidBody>();
        // Still moving, so wait: the stay event comes again while the contact lasts. A candy
        // without a body counts as at rest.
        if (body && body->velocity != Vec2(0)) {
            sortingOrderEnable = 8;
            return;
        }
        Ontriger = true;
        const auto basket = other.node().GetInParents<BasketScript>();
        // AddChild lists the candy and puts it under the CandysScript node, but SetParent below
        // moves it on to the touched node. The list is therefore what Clear goes by to find it.
        if (basket && basket->candys) basket->candys->AddChild(Ref<Node>(node()), basket);
        if (myCollider) myCollider->SetEnabled(false);
        if (collisionCollider) collisionCollider->SetEnabled(false);
        if (body) body->type = Engine::RigidBody::Type::Kinematic;
        node().SetParent(Ref<Node>(other.node()), Engine::Keep::WorldPose);
        if (!basket) return;
        if (typeCandy == basket->typeBasket) {
            if (GameBalloonsController::Instance) GameBalloonsController::Instance->CreateMoney(Ref<Node>(node()));
        } else {
            EatMe(basket);
        }
    } else if (tag == "Rot") {
        const auto* controller = BallsAndSweetController::Instance;
        // Both its colliders touch the mouth in the same step; it is eaten once.
        if (!controller || !controller->isPaying || eaten) return;
        eaten = true;
        AudioController::PlaySound("2 husenucja", Zelk::StreamGroup::FX);
        node().Destroy();
    } else if (tag == "Footer") {
        node().Destroy();
    }
}

// A basket's candies and the progress icon.

void CandysScript::Describe(Engine::Fields& field) {
    field("icon", icon);
    field("value", value);
}

void CandysScript::OnEnable() {
    Listen(CoinScript::OnFlyCompleted, &CandysScript::OnFlyCompleted);
}

void CandysScript::AddChild(const Ref<Node>& candy, const Ref<BasketScript>&) {
    listCandy.push_back(candy);
    candy->SetParent(Ref<Node>(node()), Engine::Keep::WorldPose);
}

void CandysScript::OnFlyCompleted() {
    auto* controller = BallsAndSweetController::Instance;
    // The number of coins in a phase: a value of 0.1 gives 10. Rounding, not cutting off, keeps a
    // quotient a hair under a whole number from losing a coin.
    const int full = static_cast<int>(std::lround(1 / value));
    // A coin that lands between phases counts towards the next one, but the next phase still needs a coin of its
    // own to end; a coin that lands after the icon is full counts for nothing.
    if (!controller) return;
    const bool paying = controller->isPaying;
    // With 10 coins to a phase, up to 9 are taken while not paying, and the tenth only while
    // paying.
    if (arrivals >= (paying ? full : full - 1)) return;
    ++arrivals;
    const bool last = paying && arrivals == full;
    // Worked out from the count, not added to the present fill: the third coin aims at 0.3 even
    // while the second's tween is still running.
    const float target = std::min(1.f, static_cast<float>(arrivals) * value);
    Tween fill = icon ? Tween::To(icon, &Engine::Image::fillAmount, target, 0.3f) : Tween::Timer(0.3f);
    fill.OnStart(this,
                 [] {
                     if (MovingCoin::instance) MovingCoin::instance->StartEffect();
                     if (AddCoin::instance) AddCoin::instance->VisualizeInfo(AddCoin::instance->timeLeftCoin);
                 })
        .OnComplete(this, [this, last] {
            if (!last || phaseEnded) return;
            phaseEnded = true;
            if (auto* owner = BallsAndSweetController::Instance) {
                owner->SetIsAllCheck(true);
                owner->isPaying = false;
            }
            NextLevel();
        });
}

void CandysScript::Clear() {
    for (const auto& candy : listCandy)
        if (candy) candy->Destroy();
    listCandy.clear();
}

void CandysScript::NextLevel() {
    Tween::DelayedCall(0, Clock::Game, this, [this] {
        Clear();
        if (icon) Tween::To(icon, &Engine::Image::fillAmount, 0.f, 0.1f);
        arrivals = 0;
        phaseEnded = false;
        // The new count sends SetProbability into other cases, and from 4 on newly started
        // balloons travel back and forth.
        if (auto* controller = BallsAndSweetController::Instance) ++controller->countBaskets;
    });
}

// Coins.

void CoinScript::Move(Vec3 endPosition) {
    // The event goes out before the coin destroys itself, so the arrival is counted while its node
    // still exists.
    Tween::LocalMove(Ref<Node>(node()), endPosition, 1).OnComplete(this, [this] {
        OnFlyCompleted();
        node().Destroy();
    });
}

void MovingCoin::Describe(Engine::Fields& field) {
    field("movePos", movePos);
    field("spawnPos", spawnPos);
    field("moveTime", moveTime);
    field("scaleTime", scaleTime);
    field("easing_X", easing_X);
    field("easing_Y", easing_Y);
    field("monetsCount", monetsCount);
    field("delayOnSpawns", delayOnSpawns);
}

void MovingCoin::Init() {
    monetsPool = PoolManager::GetPoolByName("Monets");
}

// Launches one burst. Coins are taken from the pool and counted at once, then set off one after
// another: 5 coins 0.06 apart start at 0, 0.06, 0.12, 0.18 and 0.24 seconds.
void MovingCoin::MonetsSpawn() {
    if (!monetsPool || !spawnPos || !movePos) return;
    for (int i = 0; i < monetsCount; ++i) {
        const Ref<Node> coin = monetsPool->GetPooledObject();
        if (!coin) continue;
        ++inMoveObjectsCount;
        coin->SetPosition(spawnPos->position());
        coin->SetActive(true);
        Tween::DelayedCall(delayOnSpawns * static_cast<float>(i), Clock::Game, this, [this, coin] {
            if (!coin) return;
            const Vec3 start = spawnPos->position();
            const Vec3 end = movePos->position();
            // A coin first hops aside by up to 2 units on each axis in 0.2 seconds, then heads for
            // movePos. With a moveTime of 0.8 the shrinking starts at (0.8 + 0.2) * 0.9 = 0.9 and
            // takes 0.16, so it ends at 1.06, a little after the move, and only then is
            // MonetMovingEnd called.
            Tween::Sequence()
                .AppendCallback(this,
                                [] {
                                    if (!AudioController::IsSoundPlaying("chimes", Zelk::StreamGroup::FX))
                                        AudioController::PlaySound("chimes", Zelk::StreamGroup::FX);
                                })
                .Append(Tween::Move(coin, start + Vec3(Random::Range(-2.f, 2.f), Random::Range(-2.f, 2.f), 0), 0.2f)
                            .SetEase(Ease::Linear))
                .Append(Tween::MoveX(coin, end.x, moveTime).SetEase(easing_X))
                .Join(Tween::MoveY(coin, end.y, moveTime).SetEase(easing_Y))
                .Insert((moveTime + 0.2f) * 0.9f, Tween::Scale(coin, 0.f, moveTime * 0.2f))
                .OnComplete(this, [this, coin] { MonetMovingEnd(coin); });
            // Needed because MonetMovingEnd leaves a used coin at scale 0; without it a reused
            // coin would stay invisible.
            ScaleEffect(coin, Ease::OutQuad);
        });
    }
}

void MovingCoin::ScaleEffect(const Ref<Node>& effect, Ease method) {
    Tween::Scale(effect, 1.f, scaleTime).SetEase(method);
}

void MovingCoin::MonetMovingEnd(const Ref<Node>& coin) {
    // Has to come before the decrement. With one full burst of 5 in flight, the count is 5 only
    // for the first coin home, and the event then carries 0.06 * 5 = 0.3.
    if (inMoveObjectsCount == monetsCount) OnFirstCoinMoveDone(delayOnSpawns * static_cast<float>(monetsCount));
    --inMoveObjectsCount;
    if (coin) {
        coin->SetActive(false);
        coin->SetLocalScale(0.f);
    }
    if (!AudioController::IsSoundPlaying("star whoosh", Zelk::StreamGroup::FX))
        AudioController::PlaySound("star whoosh", Zelk::StreamGroup::FX);
    if (inMoveObjectsCount <= 0) OnMoveEnd();
}

void AddCoin::Describe(Engine::Fields& field) {
    field("coinsInfoPanel", coinsInfoPanel);
    field("coinText", coinText);
    field("visualizeCoinsCount", visualizeCoinsCount);
    field("vibrato", vibrato);
    field("timeLeftCoin", timeLeftCoin);
}

void AddCoin::VisualizeInfo(float timeLeft) {
    if (coinsInfoPanel) Tween::PunchScale(coinsInfoPanel, Vec3(0.1f), timeLeft, vibrato, 1);
    visualizeCoinsCount += Random::Range(1, 10);
    ChangeCoinsTextValue(visualizeCoinsCount);
}

void AddCoin::ChangeCoinsTextValue(int value) {
    if (coinText) coinText->text = std::to_string(value);
}
