/*
 * Plays ten short stories, one controller for each, as lists of steps. A call to Story runs one
 * step through TakeStep, and that step arranges the next call, either with a timer or by starting
 * an animation whose event calls PlayStory. The shared state is the step number, the step a replay
 * starts from and the flag that allows a replay. Reporting completion runs on a timer of its own
 * in most stories, so steps may still be going when it fires. Steps may capture locals by
 * reference, but delayed callbacks must capture this or values, as they outlive the call to Story.
 */
#include "minigames/group_b/sticker_puzzles/stories.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "toolkit/characters/stride.h"

namespace Pelkor::MiniGame1 {

using enum AnimationNames;

namespace {

// Takes pointers to the figure fields, so the references themselves are not copied into the list.
void Play(std::initializer_list<Figure*> figures, AnimationNames name) {
    for (Figure* figure : figures) (*figure)->SetAnimation(0, name);
}

void Show(const Ref<Node>& node, bool visible) {
    if (node->isActive() != visible) node->SetActive(visible);
}

// A node without a rigid body is left as it is.
void StopSimulating(const Node& node) {
    if (const auto body = node.Get<Engine::RigidBody>()) body->simulated = false;
}

bool Contains(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

}

// Story 1

void Story1Controller::Describe(Engine::Fields& field) {
    StoryController::Describe(field);
    field("butterfly1", butterfly1);
    field("butterfly2", butterfly2);
    field("butterfly3", butterfly3);
    field("butterfly4", butterfly4);
}

// Needs two calls. The first starts the dance and books the second 8 seconds later; the second
// finds no step left and runs the end, which settles the butterflies, allows a replay and reports
// completion.
void Story1Controller::Story() {
    // Stands outside the steps, so it runs on both calls; the second merely stores the same value
    // again.
    Write(1);
    const auto all = {&butterfly1, &butterfly2, &butterfly3, &butterfly4};
    TakeStep({[&] {
                 isCompleteFinalIdle = false;
                 Play(all, IdleFinal);
                 stateFinalIdle = 0;
                 PlayStoryAfter(8, 0);
             }},
             [&] {
                 isCompleteFinalIdle = true;
                 Play(all, Idle);
                 ShowBttnNextPlay();
             });
}

// Story 2

void Story2Controller::Describe(Engine::Fields& field) {
    StoryController::Describe(field);
    field("pimlo", pimlo);
    field("dedBrom", dedBrom);
    field("wenna", wenna);
    field("gusta", gusta);
    field("quilla", quilla);
    field("butterfly2", butterfly2);
}

// A single step that books no further call to Story; completion is reported by its timer after 3
// seconds. The empty end is passed on purpose to TakeStep: the form without an end would mark the
// story as finished.
void Story2Controller::Story() {
    Write(2);
    TakeStep({[this] {
                 Play({&pimlo, &dedBrom, &wenna, &gusta, &quilla, &butterfly2}, IdleFinal);
                 stateFinalIdle = 0;
                 ShowBttnNextPlayAfter(3);
             }},
             [] {});
}

// Story 3

void Story3Controller::Describe(Engine::Fields& field) {
    LeapingStoryController::Describe(field);
    field("pimlo", pimlo);
    field("dorra", dorra);
    field("wenna", wenna);
    field("zumlot", zumlot);
    field("ball", ball);
    field("Point_Zumla", Point_Zumla);
    field("Point_Wenna", Point_Wenna);
    field("Point_Pimlo", Point_Pimlo);
    field("Point_Dorra", Point_Dorra);
}

// Events arrive from any figure that raises them, so the name is the only filter. It is matched by
// part, and Throw is tested first, so a name holding both words counts as a throw. A catch hides
// the ball before the story moves on.
void Story3Controller::OnAnimationEvent(Engine::TrackEntry&, const std::string& name) {
    if (Contains(name, "Throw")) {
        PlayStory(0);
    } else if (Contains(name, "Catch")) {
        if (ball->isActive()) ball->SetActive(false);
        PlayStory(0);
    }
}

// The ball is shown only when the leap starts, so a ball hidden by an earlier catch reappears as
// it leaves the thrower.
void Story3Controller::Throw(const Ref<Node>& point, float power, float seconds) {
    Leap(ball, point, power, seconds).OnStart(this, [this] { Show(ball, true); }).OnComplete(this, [this] {
        StopSimulating(node());
    });
}

// Timers and animation events share the work. Steps that send the ball off book the next step
// themselves, while the swings of Wenna, Pimlo and Dorra book nothing and wait for an event from
// the animation. Adding a timer to a swing as well would advance the story twice.
void Story3Controller::Story() {
    TakeStep({
        [this] {
            isCompleteFinalIdle = false;
            // Counted from the first step and not tied to the later ones, so changing their delays
            // does not move it.
            ShowBttnNextPlayAfter(2.65f);
            Write(3);
            zumlot->SetAnimation(0, VolleyballThrow);
            PlayStoryAfter(0, 0.8f);
            stateFinalIdle = 0;
        },
        [this] {
            Throw(Point_Wenna, 3, 0.8f);
            // Shorter than the flight on purpose or by effect: the ball flies for 0.8 seconds and
            // the next step comes after 0.6, so Wenna starts her swing about 0.2 seconds before it
            // lands.
            PlayStoryAfter(0, 0.6f);
        },
        [this] { wenna->SetAnimation(0, VolleyballThrow); },
        [this] {
            Throw(Point_Pimlo, 2, 0.6f);
            PlayStoryAfter(0, 0.2f);
        },
        [this] {
            Log::Info("pimlo ball throw high");
            pimlo->SetAnimation(0, VolleyballThrowHigh);
        },
        [this] {
            Throw(Point_Dorra, 1.5f, 0.8f);
            PlayStoryAfter(0, 0.5f);
        },
        [this] { dorra->SetAnimation(0, VolleyballThrowLow); },
        [this] {
            Throw(Point_Zumla, 1.2f, 0.4f);
            // The flight lasts 0.4 seconds and the next step comes after 0.35, so the ball is
            // hidden just before its leap ends, as Zumlot begins the catch.
            PlayStoryAfter(0, 0.35f);
        },
        [this] {
            ball->SetActive(false);
            // Nothing is booked here; the last step waits for an event from this animation.
            zumlot->SetAnimation(0, VolleyballCatch);
        },
        [this] { PlayStoryAfter(0, 4.3f); },
    });
}

// Story 4

void Story4Controller::Describe(Engine::Fields& field) {
    StoryController::Describe(field);
    field("dino", dino);
    field("dorra", dorra);
    field("tumbo", tumbo);
    field("tumbol", tumbol);
    field("zumlot", zumlot);
}

// Driven by timers alone. The fright lasts 2.5 + 1 = 3.5 seconds and the laughter another 2.5, so
// the end is reached after about 6 seconds, the same moment at which completion is reported.
// Change one of these delays and the 6 must follow.
void Story4Controller::Story() {
    Write(4);
    const auto friends = {&dorra, &tumbo, &tumbol, &zumlot};
    TakeStep({
        [&] {
            isCompleteFinalIdle = false;
            ShowBttnNextPlayAfter(6);
            dino->SetAnimation(0, PoseJaw);
            Play(friends, Fright);
            PlayStoryAfter(2.5f, 1);
        },
        [&] {
            Play(friends, Laught);
            PlayStoryAfter(2.5f, 0);
        },
    });
}

// Story 5

void Story5Controller::Describe(Engine::Fields& field) {
    LeapingStoryController::Describe(field);
    field("tyvik", tyvik);
    field("tumbo", tumbo);
    field("rimbo", rimbo);
    field("hat", hat);
    field("tyvikGO", tyvikGO);
    field("Point_Jump_Start", Point_Jump_Start);
    field("Point_Jump_End", Point_Jump_End);
}

// Names must match exactly here. Take-off and landing both advance the story by one step, so the
// steps depend on the order in which the animations raise them.
void Story5Controller::OnAnimationEvent(Engine::TrackEntry&, const std::string& name) {
    if (name == "Jump" || name == "Land") PlayStory(0);
}

// Hides the base JumpTo inside this class; Leap still reaches the base one, because it is defined
// in the base.
void Story5Controller::JumpTo(const Ref<Node>& point) {
    Leap(tyvikGO, point, 4, 1.2f).OnComplete(this, [this] { StopSimulating(node()); });
}

// The jumps wait for animation events, while the pauses between them use timers. The puzzle is
// marked as done only in the end, after the jump back, not on the first call.
void Story5Controller::Story() {
    // Changes only the facing. The current height is kept because a separate tween flattens and
    // restores it: with the height at 0, turning gives (-1, 0, 1), and writing 1 instead would
    // make the figure pop back into view.
    const auto turn = [this](float x) { tyvikGO->SetLocalScale(Vec3(x, tyvikGO->localScale().y, 1)); };
    TakeStep({
                 [this] {
                     RymboIdleStop();
                     isCompleteFinalIdle = false;
                     ShowBttnNextPlayAfter(4);
                     tyvik->SetAnimation(0, Jump_In);
                 },
                 [this] {
                     JumpTo(Point_Jump_End);
                     // The leap takes 1.2 seconds. Flattening starts at 1 second and lasts 0.3, so
                     // it begins in the air and ends about 0.1 seconds after the landing.
                     Tween::DelayedCall(1, Clock::Real, this, [this] { Tween::ScaleY(tyvikGO, 0, 0.3f); });
                 },
                 [&] {
                     tumbo->SetAnimation(0, Surprise);
                     rimbo->SetAnimation(0, ShowUp);
                     hat->SetAnimation(0, ShowUp);
                     turn(-1);
                     PlayStoryAfter(0, 2);
                 },
                 [this] {
                     hat->SetAnimation(0, ShowUp);
                     tyvik->SetAnimation(0, Jump_Out);
                 },
                 [this] {
                     JumpTo(Point_Jump_Start);
                     Tween::DelayedCall(0, Clock::Real, this, [this] { Tween::ScaleY(tyvikGO, 1, 0.3f); });
                 },
                 [&] {
                     tumbo->SetAnimation(0, Surprise);
                     turn(1);
                     PlayStoryAfter(0, 0);
                 },
             },
             [this] {
                 isCompleteFinalIdle = true;
                 Write(5);
             });
}

// Story 6

void Story6Controller::Describe(Engine::Fields& field) {
    LeapingStoryController::Describe(field);
    field("pimlo", pimlo);
    field("zumlot", zumlot);
    field("frell", frell);
    field("tyvik", tyvik);
    field("baltor", baltor);
    field("ballAnimation2Controller", ballAnimation2Controller);
    field("ballGO", ballGO);
    field("ball", ball);
    field("Point_Ball_Start", Point_Ball_Start);
    field("Point_Pimlo", Point_Pimlo);
    field("Point_Zumlot", Point_Zumlot);
    field("Point_Frell", Point_Frell);
    field("Point_Tyvik", Point_Tyvik);
    field("Point_Baltor", Point_Baltor);
    field("posFrell", posFrell);
}

// A catch only hides the ball here and does not advance the story, unlike in the volleyball round.
void Story6Controller::OnAnimationEvent(Engine::TrackEntry&, const std::string& name) {
    if (name == "PickUp" || name == "Throw")
        PlayStory(0);
    else if (name == "Catch" && ball->isActive())
        ball->SetActive(false);
}

void Story6Controller::Throw(const Ref<Node>& point, float power, float seconds) {
    // Point and seconds are captured by value because the tween may start after Throw has
    // returned. The ball takes on the target's scale in the first half of the flight, so a 0.8
    // second throw resizes it within 0.4.
    const auto start = [this, point, seconds] {
        Show(ball, true);
        Tween::Scale(ball, point->localScale(), seconds / 2);
    };
    Leap(ball, point, power, seconds).OnStart(this, start);
}

void Story6Controller::Story() {
    TakeStep({
        [this] {
            isCompleteFinalIdle = false;
            stateFinalIdle = 0;
            ShowBttnNextPlayAfter(2.5f);
            Write(6);
            frell->SetAnimation(0, VolleyballThrow);
        },
        [this] { ballGO->SetActive(false); },
        [this] {
            // Must come before Throw, since the leap's offset is worked out from where the ball
            // stands at that moment.
            ball->SetPosition(Point_Ball_Start->position());
            Throw(Point_Pimlo, 3, 0.8f);
            Tween::DelayedCall(0, Clock::Game, this, [this] { PlayStory(0.6f); });
        },
        [this] { pimlo->SetAnimation(0, VolleyballThrow); },
        [this] {
            baltor->node().SetLocalScale(0.7f);
            // The flight and the wait for the next step are both 0.7 seconds, so the ball is
            // hidden about when it arrives.
            Throw(Point_Zumlot, 1, 0.7f);
            PlayStoryAfter(0, 0.7f);
        },
        [this] {
            ball->SetActive(false);
            zumlot->SetAnimation(0, VolleyballCatch);
        },
    });
}

// Story 7

void Story7Controller::Describe(Engine::Fields& field) {
    StoryController::Describe(field);
    field("pimlo", pimlo);
    field("train", train);
    field("dorra", dorra);
    field("wenna", wenna);
    field("trainPush", trainPush);
    field("posDorra", posDorra);
    field("posTrain1", posTrain1);
    field("posTrain2", posTrain2);
    field("dorraGO", dorraGO);
    field("trainGO", trainGO);
    field("loops", loops);
}

// The figures are hung under separate holders, so the story can move and mirror a holder while the
// figure plays its own animation.
void Story7Controller::OnStart() {
    dorra->node().SetParent(dorraGO);
    train->node().SetParent(trainGO);
    loop = 1;
}

// Only the push event is used; it sets the train rolling at the moment of the push rather than at
// the start of the animation.
void Story7Controller::OnAnimationEvent(Engine::TrackEntry&, const std::string& name) {
    if (name == trainPush) PlayStoryAfter(0, 0);
}

// Moves along x only and leaves height and depth alone. The tween is returned so that callers can
// add an ease or a start action; the completion action is already taken by the move to the next
// step.
Tween Story7Controller::Roll(const Ref<Node>& mover, const Ref<Node>& to, float seconds) {
    return Tween::MoveX(mover, to->position().x, seconds).OnComplete(this, [this] { PlayStoryAfter(0, 0); });
}

// Rolls and pushes alternate: a roll advances the story when it completes, and a push when its
// event arrives.
void Story7Controller::Story() {
    TakeStep({
        [this] {
            Roll(dorraGO, posDorra, 1).SetEase(Ease::Linear).OnStart(this, [this] {
                dorra->SetAnimation(0, Move);
                // She has a second to get there: her steps keep pace with it, or her feet would slide.
                const float ground = std::abs(posDorra->position().x - dorraGO->position().x);
                // Read after SetAnimation, so the entry is the walk just started. Without a
                // skeleton or an entry the walk keeps its normal speed.
                if (const auto entry = dorra->skeleton ? dorra->skeleton->state().current(0) : nullptr)
                    entry->timeScale =
                        Orbek::Characters::StridePace(ground, Orbek::Characters::walkFootSpeed, dorra->node());
            });
        },
        [this] {
            isCompleteFinalIdle = false;
            // A replay starts from the first push, as Dorra has already walked to her place.
            stateFinalIdle = 1;
            ShowBttnNextPlayAfter(8);
            Write(7);
            dorra->SetAnimation(0, TrainPush_0);
        },
        [this] {
            Roll(trainGO, posTrain2, 2).OnStart(this, [this] {
                if (loop == 1) wenna->SetAnimation(0, Cute);
                trainGO->SetLocalScale(Vec3(1, 1, 1));
                train->SetAnimation(0, Move);
            });
        },
        [this] { pimlo->SetAnimation(0, TrainPush_0); },
        [this] {
            // Back to the first push while passes remain.
            if (loop < loops) {
                ++loop;
                // Works because TakeStep moves state on before it runs the step, so this value is
                // not overwritten. With loops at 2, the first pass finds 1 < 2, raises loop to 2
                // and returns to step 1; the second finds 2 < 2 false, so the next call reaches
                // the end.
                state = 1;
            }
            Roll(trainGO, posTrain1, 2).OnStart(this, [this] {
                // A negative x scale mirrors the train for the way back; the outward roll sets it
                // to 1 again.
                trainGO->SetLocalScale(Vec3(-1, 1, 1));
                train->SetAnimation(0, Move);
            });
        },
    });
}

// Story 8

void Story8Controller::Describe(Engine::Fields& field) {
    StoryController::Describe(field);
    field("samovar", samovar);
    field("gusta", gusta);
    field("dorra", dorra);
    field("tyvik", tyvik);
    field("evnt", evnt);
    field("boil", boil);
}

// The event only starts the steam particles; the steps of this story are advanced by timers.
void Story8Controller::OnAnimationEvent(Engine::TrackEntry&, const std::string& name) {
    Log::Info("Even: {}->{}", evnt, name);
    if (name == evnt) boil->Play();
}

// The panic starts 0.5 seconds in and the laughter follows at once. The calming step comes 4
// seconds later, at about 4.5, slightly after completion is reported.
void Story8Controller::Story() {
    TakeStep({
        [this] {
            isCompleteFinalIdle = false;
            stateFinalIdle = 0;
            ShowBttnNextPlayAfter(4);
            Write(8);
            samovar->SetAnimation(0, Boil);
            PlayStoryAfter(0, 0.5f);
        },
        [this] {
            gusta->SetAnimation(0, PanicStart);
            PlayStoryAfter(0, 0);
        },
        [this] {
            Play({&dorra, &tyvik}, LaughtSamovar);
            PlayStoryAfter(0, 4);
        },
        [this] {
            gusta->SetAnimation(0, PanicEnd);
            Play({&dorra, &tyvik}, TeaPleaseEnd);
            // Set per scene in whole seconds, hence the conversion; it delays only the end of the
            // story.
            PlayStoryAfter(0, static_cast<float>(delayShowGameOver));
        },
    });
}

// Story 9

void Story9Controller::Describe(Engine::Fields& field) {
    StoryController::Describe(field);
    field("bochka", bochka);
    field("zumlet", zumlet);
    field("pimlo", pimlo);
    field("frell", frell);
    field("eyes", eyes);
    field("fishs", fishs);
    field("evnt", evnt);
    field("boil", boil);
}

// One event releases one fish, the first in the list that is not in the air. When all are leaping
// the event is dropped. The fish is activated before it jumps, since it may have been switched
// off.
void Story9Controller::OnAnimationEvent(Engine::TrackEntry&, const std::string& name) {
    if (name != evnt) return;
    const auto resting = std::ranges::find_if(fishs, [](const auto& fish) { return !fish->isJumped; });
    if (resting == fishs.end()) return;
    (*resting)->node().SetActive(true);
    (*resting)->Jump();
}

// A replay starts from step 1, so the barrel does not open again. Counted from that step, the end
// comes after 1 + 3 = 4 seconds, half a second after completion is reported.
void Story9Controller::Story() {
    TakeStep({
                 [this] {
                     bochka->SetAnimation(0, Open);
                     eyes->SetControlEyes(true);
                     PlayStoryAfter(0, 2);
                 },
                 [this] {
                     isCompleteFinalIdle = false;
                     stateFinalIdle = 1;
                     ShowBttnNextPlayAfter(3.5f);
                     Write(9);
                     bochka->SetAnimation(0, FishAppearing);
                     PlayStoryAfter(0, 1);
                 },
                 [this] {
                     zumlet->SetAnimation(0, Laught);
                     pimlo->SetAnimation(0, Happy);
                     frell->SetAnimation(0, Catch);
                     PlayStoryAfter(3, 0);
                 },
             },
             [this] {
                 Play({&zumlet, &pimlo, &frell}, Idle);
                 isCompleteFinalIdle = true;
             });
}

// Story 10

void Story10Controller::Describe(Engine::Fields& field) {
    StoryController::Describe(field);
    field("castle", castle);
    field("rimbo", rimbo);
    field("tymbo", tymbo);
    field("baltor", baltor);
    field("butterfly1", butterfly1);
    field("gusta", gusta);
    field("butterfly2", butterfly2);
}

// The one step books the next call without delay, and that call marks the story as finished. A
// shared replay is therefore allowed almost at once, well before completion is reported at 3
// seconds.
void Story10Controller::Story() {
    TakeStep({[this] {
        isCompleteFinalIdle = false;
        ShowBttnNextPlayAfter(3);
        Write(10);
        Play({&castle, &rimbo, &tymbo, &baltor, &butterfly1, &gusta, &butterfly2}, IdleFinal);
        PlayStoryAfter(0, 0);
    }});
}

}
