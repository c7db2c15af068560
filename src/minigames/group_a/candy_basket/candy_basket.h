/*
 * Declares the components of the candy game and the state they share. The controller holds that
 * state: the basket count, the candy weights, the balloons in play and whether coins may close a
 * phase. Balloons, candies and coins pass the work along through contact triggers and static
 * events, and CandysScript closes the circle by raising the basket count. Singletons publish
 * themselves in OnCreate and withdraw in OnDestroy, so their pointers are null outside that time
 * and have to be tested.
 */
#pragma once

// Candy basket: two caterpillars drag in baskets, the child pops balloons so that candies fall into baskets of their
// kind.

#include "audio/playing_sound.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/waypoint_path.h"
#include "engine/prelude.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/navigation/base_controller.h"

class UIPanel;
class Pool;
class RimboScript;
class BasketScript;
class CandysScript;

enum class StagesGame {
    Start,
    Stage1,
    Stage2,
    Stage3,
    Stage4,
    Stage5,
    Stage6,
    Stage7,
    Stage8,
    Stage9,
    Stage10,
    Stage11,
    Stage12,
    Stage13,
    Stage14,
    Stage15,
    Stage16,
    Stage17,
    Stage18,
    Stage19,
    Stage20,
    Stage21,
    Stage22,
    Stage23,
    Stage24,
    Stage25,
    Stage26,
    Stage27,
    Stage28,
    // The values run on without a gap: Stage28 is 28 but Stage101 is 29, so from here on a stage's
    // number cannot be read from its value.
    Stage101,
    Stage102,
    Stage103,
    End
};

// One candy kind's weight. The draw goes by the entry's place in probs, not by index, and five
// entries of 20 make an even 100.
struct Prob {
    int index = 0;
    int procent = 20;
    void Describe(Engine::Fields& field);
};

struct CandyEat {
    Ref<BasketScript> basket;
    Ref<Node> candy;
};

class BallsAndSweetController final : public Engine::Component {
public:
    static inline BallsAndSweetController* Instance = nullptr;
    // Static, so it keeps its value when a controller is destroyed; OnCreate does not reset it.
    static inline bool isGameOver = false;
    static inline Engine::Event<> GameEnd;
    static inline Engine::Event<bool> OnChangeIsAllCheck;

    // While false, coins fill the icon to one short of full but cannot end the phase, candies
    // touching a Rot collider are not eaten, and bursting balloons do not call LimitsBaskets.
    bool isPaying = false;
    bool isAllCheck = false;
    // Grows by one with each finished phase. SetProbability treats 3, 4 and 5 apart, and above 3
    // balloons turn back at the end of their path.
    int countBaskets = 2;
    int countBasketsCurrent = 0;
    Ref<RimboScript> rimbol, tumbol;
    StagesGame stageGame = StagesGame::Start;
    std::vector<Ref<Node>> basketsList;
    std::vector<Ref<Node>> listPointForBaskets;
    std::vector<Ref<Node>> balloonList;
    Vec3 popravka{0};
    Ref<Engine::Camera> backCamera;
    std::vector<Ref<Node>> basketsListOnScene;
    float leftLimit = 0, rightLimit = 0;
    std::vector<Prob> probs;
    Ref<UIPanel> panel;
    std::vector<CandyEat> candysEat;

    void PlayStory(float time);
    void Story();
    bool CheckReadyRimbols() const;
    void SetIsAllCheck(bool value);
    bool GetIsAllCheck() const { return isAllCheck; }
    void LimitsBaskets(const Ref<Node>& candy);
    void RimbolEatCandyInBasket(const Ref<BasketScript>& basket, const Ref<Node>& candy);
    void CheckCandys();
    void SetLimits(int name, float value);
    void MoveCamera(float x, float y);
    void MoveCamera(float x, float y, float size);
    void BackToBasket(Vec3 p, Vec3 v);

    void SetProbability(int value);
    void SetDefault();
    void SetPropbability(int countBasket);

    /// A step asked for and not yet taken; only one may wait, so two ready caterpillars cannot skip a stage.
    bool storyPending() const { return pendingStory.isActive(); }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        // The test keeps an old controller, destroyed after a new one was created, from clearing
        // the new one's pointer.
        if (Instance == this) Instance = nullptr;
    }
    void OnStart() override;
    void OnUpdate() override;

    Tween pendingStory;
    bool panelShown = false;
    /// How much the screen's shape changed the camera's size from the composed one.
    float screenFit = 1;
};

class RimboScript final : public Engine::Component {
public:
    enum class Names { rimbol, tumbol };
    enum class NamesAnimations {
        None,
        grab,
        grab_eat,
        grab_from_koshyk,
        idle1,
        idle2,
        pull,
        pull_back,
        idle3,
        take,
        tongue,
        walk
    };
    enum class NextActionsAfterWalk { None, grab, grab_from_koshyk, Take };

    // Static: the caterpillars share this one tween, while twnWalk and backTween belong to each.
    static inline Tween tween;

    Names name = Names::rimbol;
    bool isReadeToNextStageStory = false;
    Ref<BallsAndSweetController> ballsAndSweetController;
    Ref<Engine::SkeletonAnimation> Character;
    Ref<BasketScript> basket;
    Ref<Node> pointForBasket;
    std::string CurrentAnimation;
    NamesAnimations NextAnimation = NamesAnimations::None;
    float speedAnimation = 0;
    Vec3 positionToStart{0}, positionToMove{0}, positionNearBasket{0};
    std::vector<Ref<Engine::Renderer>> bodyParts;
    Ref<Engine::Collider> rot;
    Ref<Engine::Collider> pointForJump;
    NextActionsAfterWalk nextAction = NextActionsAfterWalk::None;
    Ref<Node> candyGrab;
    Ref<Node> rightHand;
    bool returnsortingOrder = false;
    Tween twnWalk;

    void SetAnimation(NamesAnimations animation, float time, bool loop);
    void Pull(const Ref<BasketScript>& basket, Vec3 target, float speed);
    void PullBack(const Ref<BasketScript>& basket, Vec3 target, float speed);
    void TakePullBack(const Ref<BasketScript>& basket, Vec3 target, float speed);
    void Walk(Vec3 target, float speed, NextActionsAfterWalk nextAct);
    void GrabKoshuk(Vec3 target, float speed, NextActionsAfterWalk nextAct, const Ref<Node>& candy);
    void Grab(NextActionsAfterWalk next);
    void CheckPosition();
    void GetIdle();
    NamesAnimations CheckRepeatAnimation(NamesAnimations animation) const;
    bool DistanceToBalloon() const;
    float MoveDuration(Vec3 start, Vec3 end) const;
    float CheckScale();
    void SetScale(float value);
    void SetBasket();

    /// The candy it walked under is gone or has landed, or the phase is over: it goes back to its basket.
    void GiveUpWaiting();
    // Waiting takes two forms: the flag, or a walk towards a grab whose tween has run out, so the
    // caterpillar stands still with the walk as its current animation.
    bool isWaitingForCandy() const {
        return waitingFor ||
               (CurrentAnimation == "walk" && nextAction == NextActionsAfterWalk::grab && !twnWalk.isActive());
    }

    void Describe(Engine::Fields& field) override;

private:
    friend class BallsAndSweetController;

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnAnimationStart(Engine::TrackEntry& entry);
    void OnAnimationComplete(Engine::TrackEntry& entry);
    void OnAnimationEvent(Engine::TrackEntry& entry, const std::string& event);
    void OnChangeIsAllCheck(bool value);
    void StartMoveTween(bool back);
    void BecomeReady();
    /// Plays the running move's steps at the pace of its ground speed; `stride` is the speed the animation is made for.
    void MatchStride(float stride);
    void RaiseOrders(int by);
    int OrderRise() const { return name == Names::tumbol ? 20 : 30; }
    bool isRimbo() const { return name == Names::rimbol; }
    /// Body part 1, which the basket and a fetched candy sort against.
    const Ref<Engine::Renderer>& referencePart() const {
        // bodyParts must not be empty. With one part the index is min(1, 0) = 0; with none, size()
        // - 1 wraps to a huge number, the index is 1 and at() throws.
        return bodyParts.at(std::min<std::size_t>(1, bodyParts.size() - 1));
    }

    bool listensToStarts = true;
    /// The candy it walks under to catch.
    Ref<Node> awaited;
    bool waitingFor = false;
    Tween backTween;
    float waitStarted = 0;
};

class BasketScript final : public Engine::Component {
public:
    // SetCandy casts a drawn kind, 1 to 5, to these by subtracting one, so their order must not
    // change.
    enum class TypesBasket { Candy1, Candy2, Candy3, Candy4, Candy5 };

    Ref<BallsAndSweetController> bscontroller;
    TypesBasket typeBasket = TypesBasket::Candy1;
    Ref<Node> baskets;
    Ref<CandysScript> candys;
    std::vector<Ref<Engine::Renderer>> elementsList;
    Ref<Engine::Collider> coll;

    void ChangeParent(const Ref<Node>& parent, int isOnScene);
    void SortingLayer(int layer);

    void Describe(Engine::Fields& field) override;

private:
    void OnFixedStep() override {
        // Runs on each fixed step, so switching coll off elsewhere lasts only until the next one.
        if (coll) coll->SetEnabled(true);
    }
};

class GameEnd final : public Engine::Component {
public:
    // Balloons listen to this while enabled and burst when it fires.
    static inline Engine::Event<> DisableBalloons;

    Ref<Engine::SkeletonAnimation> _rimbo, _tumbo;
    Ref<RimboScript> _rimboScript, _tumboScript;
    Ref<Node> _balloonsParent;
    Ref<Node> _gameController;

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;
    void OnGameEnd();
};

// Balloons, candies and coins.

class GameBalloonsController final : public BaseController {
public:
    // A route that a balloon can reserve. Its id has to be its place in paths plus one, because
    // CheckPath frees paths[id - 1].
    struct path {
        int id = 0;
        bool free = true;
        void Describe(Engine::Fields& field);
    };

    static inline GameBalloonsController* Instance = nullptr;

    Ref<Node> balloonParent;
    Ref<Node> balloonTemplate, backgroundTemplate;
    // Read once in OnStart: turning it on later starts no background balloons.
    bool BallonsBackground = false;
    int maxBallon = 10;
    // Includes background balloons. Goes up on creation and down once per balloon in
    // BallonScript::Leave.
    int countBallon = 0;
    float timeFirstGhost = 1;
    float timeCreate = 2;
    Zelk::Audio::PlayingSound playingSound;
    Ref<Engine::Image> img;
    std::vector<Asset<Engine::Sprite>> images;
    int indexImg = 0;
    Ref<Engine::Text> Title;
    std::string titleText = "Пропущено шариків: ";
    int balloonsFinished = 0;
    Ref<Engine::Text> TitleMiss;
    std::string titleMissText = "Не правильний вибір: ";
    int balloonsMissClick = 0;
    Ref<Node> obj;
    Ref<Node> coinTemplate;
    std::vector<Ref<Node>> moneys;
    // Where coins fly to. If unset, CreateMoney still makes the coin but does not send it off, so
    // it reports no arrival.
    Ref<Node> ProgresTransform;
    std::vector<path> paths;

    void Init() override;
    void Other() override {}

    void AddBallon();
    void AddBallon2();
    int PathRandom();
    void CheckPath(int pathName);
    void SetCountBallons(int delta) { countBallon += delta; }
    void CreateMoney(const Ref<Node>& at);
    float playSound(const std::string& clip, bool playPhrase);
    void SetTitleBallonsFinished();
    void SetTitleBallonsMissClick();
    void SetSerchImage();
    Vec3 GetRandomPosition() const { return {-17, 6, 0}; }
    void HelpActive() {}

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override {
        Instance = this;
        Init();
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    void OnStart() override;
};

class CandyScript;

// Gets its path from the spawner and its candy from a weighted draw, then flies until a tap, the
// top line or the end of the game bursts it, or the right border removes it. A tap frees the candy
// first; otherwise the candy goes with the balloon.
class BallonScript final : public Engine::Component, public Engine::TriggerHandler {
public:
    // The value is the path number, and the enumerator's name is handed to the follower, so
    // renaming an entry breaks the link to its path.
    enum class ListPaths { None, Path_1, Path_2, Path_3, Path_4, Path_5, Path_6, Path_7, Path_8, Path_9, Path_10 };
    // The names are passed to the skeleton as skin names. SetSkin counts from 1, so 3 gives
    // balloonGreen, and values outside 1 to 4 give balloonViolet.
    enum class SkinsBalloon { balloonBlue, balloonDarkBlue, balloonGreen, balloonRed, balloonViolet };

    Ref<Engine::SkeletonAnimation> skltn;
    BasketScript::TypesBasket typeBallon = BasketScript::TypesBasket::Candy1;
    bool focus = false;
    float speed = 4;
    ListPaths path = ListPaths::None;
    Ref<Node> candy;
    std::string phrasa;
    std::array<Asset<Engine::Sprite>, 5> spritesCandy;
    int temp = 0;
    // The direction last seen; OnUpdate draws a new candy when the follower's differs.
    Engine::PathFollower::Direction direction = Engine::PathFollower::Direction::Forward;

    void SetSkin(int value);
    int GetIndex(int value);
    void SetCandy(int value);
    void SetPathRandom(int index);
    void DeleteBalloon();
    void ClearLog() {}

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    void OnTouchStart(const Engine::Gesture& gesture);
    void OnTouchEnd(const Engine::Gesture& gesture);
    void OnComplete(Engine::TrackEntry& entry);
    void OnDisableBalloons();
    void Leave();

    Ref<Engine::Collider> ownCollider;
    Ref<Engine::SpriteRenderer> candyRenderer;
    Ref<Engine::RigidBody> candyBody;
    Ref<CandyScript> candyScript;
    Ref<Engine::PathFollower> follower;
    bool bursting = false;
    // Set when the balloon gives back its path and its place in the count, so that happens once.
    bool left = false;
};

// Falls after its balloon is tapped, and OnTriggerStay settles how it ends: at rest in a basket,
// eaten at a Rot collider, or destroyed on touching the Footer.
class CandyScript final : public Engine::Component, public Engine::TriggerHandler {
public:
    Ref<Engine::Collider> myCollider, collisionCollider;
    BasketScript::TypesBasket typeCandy = BasketScript::TypesBasket::Candy1;
    bool Ontriger = false;
    int sortingOrderDisable = 50;
    int sortingOrderEnable = 8;
    bool isEating = false;

    void EatMe(const Ref<BasketScript>& basket);

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { spriteRenderer = node().Get<Engine::SpriteRenderer>(); }
    void OnEnable() override {
        if (spriteRenderer) spriteRenderer->sortingOrder = 8;
    }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;

    Ref<Engine::SpriteRenderer> spriteRenderer;
    bool eaten = false;
};

// Keeps the candies that landed in a basket and, separately, counts coins for the progress icon.
// The two meet at the end of a phase, when NextLevel destroys the candies and empties the icon.
class CandysScript final : public Engine::Component {
public:
    std::vector<Ref<Node>> listCandy;
    Ref<Engine::Image> icon;
    // One coin's share of the icon. Must be above 0, as OnFlyCompleted divides by it.
    float value = 0.1f;

    void AddChild(const Ref<Node>& candy, const Ref<BasketScript>& basket);
    void OnFlyCompleted();
    void Clear();
    void NextLevel();
    void TypeAnalysis(const Ref<Node>&, const Ref<BasketScript>&) {}

    /// Coins counted towards this phase, those between phases too; the fill follows it, so close arrivals lose nothing.
    int arrived() const { return arrivals; }

    void Describe(Engine::Fields& field) override;

private:
    void OnEnable() override;

    int arrivals = 0;
    // True from the moment the icon is full until NextLevel resets it, so a phase ends once.
    bool phaseEnded = false;
};

class CoinScript final : public Engine::Component {
public:
    static inline Engine::Event<> OnFlyCompleted;

    void Move(Vec3 endPosition);
};

class MovingCoin final : public Engine::Component {
public:
    static inline MovingCoin* instance = nullptr;
    Engine::Event<> OnMoveEnd;
    Engine::Event<float> OnFirstCoinMoveDone;

    Ref<Node> movePos, spawnPos;
    float moveTime = 0.8f, scaleTime = 0.2f;
    // X starts slowly and Y starts fast, which bends the flight into a curve.
    Ease easing_X = Ease::InQuad, easing_Y = Ease::OutQuad;
    int monetsCount = 5;
    float delayOnSpawns = 0.06f;
    // Set by Init and not deleted here; while it is null MonetsSpawn does nothing.
    Pool* monetsPool = nullptr;
    int inMoveObjectsCount = 0;

    void Init();
    void StartEffect() { MonetsSpawn(); }
    void MonetsSpawn();
    void ScaleEffect(const Ref<Node>& effect, Ease method);
    void MonetMovingEnd(const Ref<Node>& coin);
    // The spacing of a whole burst, 0.06 * 5 = 0.3 at the defaults, not the flight time, which is
    // longer.
    float MoveTimeLeft() const { return delayOnSpawns * monetsCount; }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

class AddCoin final : public Engine::Component {
public:
    static inline AddCoin* instance = nullptr;

    Ref<Node> coinsInfoPanel;
    Ref<Engine::Text> coinText;
    // A figure for show: VisualizeInfo raises it by a random amount, not by the coins caught.
    int visualizeCoinsCount = 0;
    int vibrato = 3;
    float timeLeftCoin = 2.1f;

    void VisualizeInfo(float timeLeft);
    void ChangeCoinsTextValue(int value);
    void MoveTo() { VisualizeInfo(timeLeftCoin); }

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    void OnStart() override { ChangeCoinsTextValue(visualizeCoinsCount); }
};
