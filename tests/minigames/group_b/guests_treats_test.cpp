/*
 * Plays the MiniGame3 scene as a child would, tapping treats while a guest shows his wishes, and
 * checks counts, colours, sounds, layers and timing. Each test calls Start() first, since the
 * helpers look their objects up in the running scene. Wishing() waits for a guest with a wish,
 * ServeWish() reads the count on show and taps the matching treat that many times, and Serve()
 * holds the test until the treat has landed. The guest's own list and the label beside him carry
 * the same count, so a test that changes one changes the other too. Sounds and their times are
 * read back from what the run has recorded.
 */
#include "audio/audio_controller.h"
#include "minigames/group_b/guests_treats/desire_controller.h"
#include "minigames/group_b/guests_treats/gusta_grandma_controller.h"
#include "minigames/group_b/guests_treats/mini_game3_controller.h"
#include "minigames/group_b/guests_treats/personage_controller.h"
#include "minigames/group_b/guests_treats/shadow_controller.h"
#include "minigames/group_b/guests_treats/treat_controller.h"
#include "shell/end_panel/micro_games_controller.h"
#include "shell/end_panel/ui_panel.h"
#include "support/game/footing.h"
#include "support/game/game_test.h"
#include "toolkit/records/persistable_so.h"

using namespace Pelkor::MiniGame3;
using Pelkor::TreatsName;

namespace {

class GuestsTreats : public Testing::GameTest {
protected:
    /// The guest at the table, once he shows a wish.
    Ref<PersonageController> Wishing() {
        // Guest() may still be null while this polls, so the pointer is tested before isWishing()
        // is asked.
        WaitUntil([] { return Guest() && Guest()->isWishing(); }, 10);
        return Guest();
    }

    // Answers the first guest found, or null when there is none; callers must have waited for one
    // before they use it.
    static Ref<PersonageController> Guest() {
        const auto guests = All<PersonageController>();
        return guests.empty() ? nullptr : guests.front();
    }

    // TreatID and treatsName number the treats alike, so the cast lets a wish be compared with the
    // treats on the table.
    static TreatsName Wanted(const Ref<PersonageController>& guest) {
        return static_cast<TreatsName>(guest->desireController->TreatID);
    }

    static int Shown(const Ref<PersonageController>& guest) {
        // The number comes from the label itself, so this checks what the child sees; std::stoi
        // throws if the text doesn't begin with a number.
        return std::stoi(guest->desireController->txtCount->text);
    }

    /// Makes the wish on show one for three.
    static void WantThree(const Ref<PersonageController>& guest) {
        // List and label are set together: the game counts on the one, while Shown() and
        // ServeWish() read the other. If only one changed, ServeWish() would tap too often or too
        // seldom.
        guest->desireList.at(static_cast<std::size_t>(guest->currentIndexDesire)).count = 3;
        guest->desireController->UpdateCount(3);
    }

    static Ref<TreatController> OnTable(TreatsName name) {
        for (const auto& treat : All<TreatController>())
            if (treat->treatsName == name) return treat;
        // Throwing stops the test here with a clear message, where a null treat would only fail
        // later inside a tap.
        throw std::out_of_range("no such treat on the table");
    }

    static Ref<TreatController> NotWanted(const Ref<PersonageController>& guest) {
        for (const auto& treat : All<TreatController>())
            if (treat->treatsName != Wanted(guest)) return treat;
        throw std::out_of_range("every treat is wanted");
    }

    /// Taps the treat and waits until it has come back to the table.
    void Serve(const Ref<TreatController>& treat) {
        Tap(treat);
        // Gives the tap time to raise focus. Polling at once could find focus still false and take
        // the treat for one that has already landed.
        Wait(0.1f);
        WaitUntil([&] { return !treat->focus; }, 2);
        Wait(0.05f);
    }

    void ServeWish(const Ref<PersonageController>& guest) {
        // Treat and count are both read before the first tap, because the last right tap brings on
        // the next wish and changes both. With 3 on the label the same treat is tapped three
        // times, whatever the label says afterwards.
        const auto treat = OnTable(Wanted(guest));
        for (int left = Shown(guest); left > 0; --left) Serve(treat);
    }

    // Names the animation on track 0 of Gusta's skeleton, where BadResult and GoodResult show up;
    // something must be playing there, as current(0) is dereferenced.
    static std::string Gusta() { return The<GustaGrandmaController>()->animator->skeleton->state().current(0)->name(); }

    /// With that many guests and lists, the first of each drawn already: each is used once, and `served` are served.
    void ServeAll(int guests, int lists, int served) {
        auto& game = *MiniGame3Controller::Instance;
        auto& database = *Pelkor::PersistableSO::Instance->ListTreatDatabase;
        auto& records = database.listsTreat;
        // The id is kept rather than the pointer, because growing the records below can move them
        // and leave ListTreat pointing at freed memory.
        const int first = game.personage->ListTreat->id;
        while (static_cast<int>(records.size()) < lists) {
            // Missing lists are copies of the first one, told apart only by id. The id is the new
            // record's position, so growing to five lists ends with id 4.
            records.push_back(records.front());
            records.back().id = static_cast<int>(records.size()) - 1;
        }
        game.personage->ListTreat = database.GetListTreat(first); // The list may have moved as it grew.
        // One guest is already out, so one index fewer remains to be drawn: four guests leave
        // three.
        game.indexesPersonage.resize(static_cast<std::size_t>(guests - 1));
        game.indexesListTreat.clear();
        // Offers the ids below the limit except the one already in use.
        for (int id = 0; id < lists; ++id)
            if (id != first) game.indexesListTreat.push_back(id);
        // If the list in use has an id outside the range, the loop above skips nothing and leaves
        // one too many. With 2 lists and a first id of 4 it pushes 0 and 1, and this cuts them
        // back to 0 alone.
        game.indexesListTreat.resize(static_cast<std::size_t>(lists - 1));

        std::set<int> listsSeen;
        std::set<PersonageController*> guestsSeen;
        for (int guest = 0; guest < served; ++guest) {
            const auto host = Wishing();
            guestsSeen.insert(host.get());
            listsSeen.insert(host->ListTreat->id);
            while (host->isWishing()) ServeWish(host);
            // The guest is gone only when his node goes inactive, after the walk out. The wait
            // also makes sure that the last guest has left before the panel is looked for.
            WaitUntil([&] { return !host->node().isActive(); }, 5);
        }
        // A set drops repeats, so its size equals the number served only if no guest came twice;
        // the next line asks the same of the lists.
        EXPECT_EQ(guestsSeen.size(), static_cast<std::size_t>(served));
        EXPECT_EQ(listsSeen.size(), static_cast<std::size_t>(served));
        WaitUntil([] { return The<UIPanel>()->isShown(); }, 3);
        // Each guest is heard walking in and walking out, so three guests make six.
        EXPECT_EQ(Count("sound FX footsteps pimlo"), 2 * served);
    }

    /// A treat back on the table as it was before it was lifted.
    static void ExpectSettled(const Ref<TreatController>& treat) {
        EXPECT_FALSE(treat->focus);
        EXPECT_EQ(treat->node().localScale().x, 1);
        EXPECT_EQ(treat->sRender->sortingLayer, "Default");
        EXPECT_EQ(treat->sRender->sortingOrder, 20);
    }
};

// The shorter supply ends the game. Here the guests run out first, with two lists unused.
TEST_F(GuestsTreats, ThreeGuestsAndFiveListsServeThree) {
    Start("MiniGame3");
    ServeAll(3, 5, 3);
}

// The other way round: after two servings the lists are used up, though two guests are still
// waiting to be drawn.
TEST_F(GuestsTreats, FourGuestsAndTwoListsServeTwo) {
    Start("MiniGame3");
    ServeAll(4, 2, 2);
}

TEST_F(GuestsTreats, WalksTakeTwoSecondsInAndThreeOutAndTheHintComesAfterFive) {
    Start("MiniGame3");
    const auto guest = Wishing();
    const auto& helper = *The<TreatHelper>();
    // The footsteps start with the walk in and the idea sound comes with the wish, so the gap
    // between them is the length of the walk.
    EXPECT_NEAR(TimesOf("sound FX idea").at(0) - TimesOf("footsteps pimlo").at(0), 2, 0.05f);

    // The two waits bracket the fifth second: no hint at 4.8, and a hint by 5.2.
    Wait(4.8f);
    EXPECT_FALSE(helper._fingerTutorial);
    Wait(0.4f);
    ASSERT_TRUE(helper._fingerTutorial);
    EXPECT_TRUE(helper._fingerTutorial->IsPlaying());

    // A right tap of a wish that needs more leaves the wish and its hint as they are.
    const TreatsName first = Wanted(guest);
    WantThree(guest);
    Serve(OnTable(first));
    EXPECT_EQ(Shown(guest), 2);
    EXPECT_EQ(Wanted(guest), first);
    EXPECT_TRUE(helper._fingerTutorial);

    while (guest->isWishing()) ServeWish(guest);
    EXPECT_FALSE(helper._fingerTutorial) << "the hint goes with the guest";
    Wishing();
    // In order these are the first guest coming in, the same guest going out and the second guest
    // coming in, so the last gap is the walk out.
    const auto steps = TimesOf("footsteps pimlo");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_NEAR(steps[2] - steps[1], 3, 0.05f);
}

TEST_F(GuestsTreats, TheCountShowsUpWithItsCloudAndNotBefore) {
    Start("MiniGame3");
    const auto guest = Wishing();
    // The test needs a second wish to move on to, so a guest with a single one stops it here.
    ASSERT_GE(guest->desireList.size(), 2u);
    const Pelkor::DesireController& wish = *guest->desireController;
    // Body is the part of the cloud that grows, and a scale of 1 means it is fully open.
    const Ref<Node> body = wish.cloud->node().Find("Body");
    // Measured in the plane only, so a difference in depth doesn't count as being out of place.
    const auto offPoint = [&] { return glm::distance(Vec2(wish.filed->position()), Vec2(wish.target->position())); };

    // Served at once, the first wish gives way to the next while the cloud is still growing.
    guest->desireList.front().count = 1;
    guest->desireController->UpdateCount(1);
    Tap(OnTable(Wanted(guest)));
    int frames = 0;
    // Runs until the second wish is up and its cloud full-grown. The cap of 240 frames is four
    // seconds; if the wish never changes, the assertion after the loop reports it.
    for (; frames < 240 && (guest->currentIndexDesire == 0 || body->localScale().x < 1); ++frames) {
        if (body->localScale().x < 1) {
            EXPECT_GT(offPoint(), 1) << "the count hangs in the air, frame " << frames;
        }
        Wait(1 / 60.f);
    }
    ASSERT_EQ(guest->currentIndexDesire, 1);
    // The count is in place only once the treat's picture is on, so that is waited for before the
    // distance is measured.
    WaitUntil([&] { return wish.treatRender->isEnabled(); }, 1);
    EXPECT_LT(offPoint(), 0.01f);
}

TEST_F(GuestsTreats, ATreatTappedBeforeAnyWishSettlesBackAndServesLater) {
    Start("MiniGame3");
    const auto pie = OnTable(TreatsName::Treat_1);
    ASSERT_TRUE(Guest());
    // The guest must exist but not be wishing yet, or the tap below would test an ordinary serving
    // instead.
    ASSERT_FALSE(Guest()->isWishing());
    Tap(pie);
    Wait(0.1f);
    EXPECT_TRUE(pie->focus);
    EXPECT_EQ(Gusta(), "BadResult");
    // Together with the wait above this makes 0.45 seconds from the tap, by which time an unwanted
    // treat must lie on the table again.
    Wait(0.35f);
    ExpectSettled(pie);

    const auto guest = Wishing();
    // With three wanted, a wrong treat must leave 3 and one right treat 2, without the wish
    // changing in between.
    WantThree(guest);
    const auto wrong = NotWanted(guest);
    Serve(wrong);
    EXPECT_EQ(Gusta(), "BadResult");
    EXPECT_EQ(Shown(guest), 3);
    ExpectSettled(wrong);

    const auto right = OnTable(Wanted(guest));
    // The steps of Serve() are written out here, because Gusta's GoodResult is looked for a tenth
    // of a second after the tap and not after the landing.
    Tap(right);
    Wait(0.1f);
    EXPECT_EQ(Gusta(), "GoodResult");
    WaitUntil([&] { return !right->focus; }, 2);
    Wait(0.05f);
    // Three treats have been tapped by now, and only the right one makes this sound.
    EXPECT_EQ(Count("sound FX appear"), 1);
    ExpectSettled(right);
    EXPECT_EQ(Shown(guest), 2);
}

TEST_F(GuestsTreats, AServedWishColoursItsSilhouetteAndTheRowStandsSideBySide) {
    Start("MiniGame3");
    const auto guest = Wishing();
    Wait(0.1f);
    // The row holds one silhouette for each wish, in the order of the desire list, so the front
    // one belongs to the first wish.
    auto silhouettes = guest->node().Find("HandL/Row")->children();
    ASSERT_EQ(silhouettes.size(), guest->desireList.size());
    for (std::size_t i = 1; i < silhouettes.size(); ++i)
        EXPECT_GT(silhouettes[i]->position().x, silhouettes[i - 1]->position().x + 0.5f);

    const auto first = silhouettes.front()->Get<ShadowController>();
    const auto colour = [](const Ref<ShadowController>& shadow) {
        return shadow->node().Get<Engine::SpriteRenderer>()->color;
    };
    // White means the sprite shows its own colours. Checking the silhouette before serving proves
    // that it changes and wasn't white from the start.
    EXPECT_NE(colour(first), Color::white);
    ServeWish(guest);
    EXPECT_EQ(colour(first), Color::white);
    EXPECT_NE(colour(silhouettes[1]->Get<ShadowController>()), Color::white);
    EXPECT_EQ(guest->currentIndexDesire, 1);
}

TEST_F(GuestsTreats, KeyNSkipsOnlyAWishOnShowAndALateTreatCountsForNothing) {
    Start("MiniGame3");
    Wait(0.5f);
    // Half a second in, the guest is still on his two-second walk, so the key finds no wish.
    Do("key n");
    Wait(0.1f);
    const auto guest = Wishing();
    EXPECT_EQ(guest->currentIndexDesire, 0) << "no wish was on show to skip";
    // A second set of footsteps would mean that the key had sent the guest away.
    EXPECT_EQ(Count("footsteps pimlo"), 1);

    Do("key n");
    Wait(0.1f);
    EXPECT_EQ(guest->currentIndexDesire, 1);
    const auto row = guest->node().Find("HandL/Row")->children();
    EXPECT_NE(row.front()->Get<Engine::SpriteRenderer>()->color, Color::white) << "a skipped wish stays unserved";

    // The last wish's treat is on its way as the wish is skipped: the guest leaves, and the landing changes nothing.
    while (guest->currentIndexDesire + 1 < static_cast<int>(guest->desireList.size())) Do("key n; wait 0.1");
    const auto last = OnTable(Wanted(guest));
    // Kept so that the landing of the late treat can be shown not to have lowered the count.
    const int left = guest->desireList.back().count;
    Tap(last);
    Wait(0.1f);
    Do("key n");
    Wait(0.5f);
    EXPECT_FALSE(guest->isWishing());
    EXPECT_EQ(guest->desireList.back().count, left);
    ExpectSettled(last);
    // The key is pressed again while the guest is leaving and must not disturb him. About four
    // seconds have passed since the skip by the end, enough for the three-second walk out and the
    // next guest's first steps.
    Do("key n; wait 3.5");
    EXPECT_EQ(Count("footsteps pimlo"), 3) << "one walk out, and the next guest in";
}

TEST_F(GuestsTreats, InRussianGustaWelcomesAndTheGuestThanks) {
    options.language = "Russian";
    Start("MiniGame3");
    ServeWish(Wishing());
    Wait(4);
    EXPECT_EQ(Count("sound VOICE gus-3"), 1);
    EXPECT_EQ(Count("sound VOICE gus-18"), 1);
    EXPECT_GT(TimesOf("gus-18").at(0), TimesOf("gus-3").at(0) + 1) << "the second after the first has ended";
    // Two lines are Gusta's, and the third is the guest's thanks for the served wish.
    EXPECT_EQ(Count("sound VOICE"), 3);
}

TEST_F(GuestsTreats, InRussianWhoeverSpeaksMovesHisMouthUntilTheLineEnds) {
    options.language = "Russian";
    Start("MiniGame3");
    auto& gusta = *The<GustaGrandmaController>()->animator->skeleton;
    ExpectTalking(gusta, "gus-3");
    // The second line follows the first after a short gap, so it must be heard playing before the
    // mouth is checked against it.
    WaitUntil([] { return AudioControllerBase::IsSoundPlaying("gus-18"); }, 1);
    ExpectTalking(gusta, "gus-18");
    ExpectResting(gusta);

    const auto guest = Wishing();
    ServeWish(guest);
    // Which of his lines the guest will say isn't fixed here, so the one now playing is searched
    // for. The assertion below keeps the end iterator from being dereferenced.
    const auto& voices = guest->_voices;
    const auto thanks =
        std::ranges::find_if(voices, [](const std::string& line) { return AudioControllerBase::IsSoundPlaying(line); });
    ASSERT_NE(thanks, voices.end()) << "the guest thanks the child";
    ExpectTalking(*guest->personageAnimation->skeleton, *thanks);
    ExpectResting(*guest->personageAnimation->skeleton);
}

TEST_F(GuestsTreats, InAnyOtherLanguageNobodySpeaks) {
    options.language = "English";
    Start("MiniGame3");
    const auto guest = Wishing();
    ServeWish(guest);
    // As long as the wait in which the Russian game speaks three lines, so silence here means
    // something.
    Wait(4);
    EXPECT_EQ(guest->currentIndexDesire, 1);
    EXPECT_EQ(Count("sound VOICE"), 0);
    EXPECT_FALSE(guest->personageAnimation->skeleton->state().current(1)) << "nobody moves his mouth";
}

TEST_F(GuestsTreats, ThePanelComesASecondOfRealTimeAfterTheLastGuestHasGone) {
    Start("MiniGame3");
    auto& game = *MiniGame3Controller::Instance;
    // With nobody left to draw and the game marked as over, the guest now at the table is the last
    // one, which saves serving the others.
    game.indexesPersonage.clear();
    game.isGameOver = true;
    const auto guest = Wishing();
    while (guest->isWishing()) ServeWish(guest);
    // At half speed the three-second walk out takes six real seconds, hence the limit of eight. A
    // panel delay that followed the game's clock would measure 2 below instead of 1.
    Time::SetScale(0.5f);
    WaitUntil([&] { return !guest->node().isActive(); }, 8);
    EXPECT_NEAR(WaitUntil([] { return The<UIPanel>()->isShown(); }, 3), 1, 0.05f);
    EXPECT_EQ(MicroGamesController::BonusStarsCount, 2);
}

}

namespace {

TEST_F(GuestsTreats, GuestsFeetKeepTheirPlacesWalkingInAndOut) {
    Start("MiniGame3");
    // Each round covers one guest's way out and most of the next one's way in: 4.5 seconds hold
    // the three out and half of the following walk.
    for (int round = 0; round < 3; ++round) {
        const auto guest = Wishing();
        while (guest->isWishing()) ServeWish(guest);
        // Three seconds out, and the next one two seconds in.
        for (const auto& figure : Testing::Footing::Watch(*driver, 4.5f)) {
            if (figure.name == "Gusta") continue;
            // Feet that hardly touch the ground would pass the sliding check without proving
            // anything, so enough planted time is asked for first.
            EXPECT_GT(figure.planted, 0.5f) << figure.name;
            EXPECT_LT(figure.slide, 0.05f) << figure.name << "'s feet slide";
        }
    }
}

}
