/*
 * Checks the main menu as a player meets it: the friends' entrance, the settings panel and the
 * question before quitting. The first test steps the game frame by frame and compares each friend
 * with a timetable; the others tap or press keys and wait for the panels to settle.
 */
#include "audio/audio_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/views/settings_panel.h"
#include "framework/views/warning_panel.h"
#include "support/game/game_test.h"
#include "toolkit/effects/animation_controller.h"

namespace {

using testing::EndsWith;

using MainMenuTest = Testing::GameTest;

TEST_F(MainMenuTest, TheFriendsArriveInTurnAndTheirFootstepsStop) {
    // Each row gives the seconds from entering the menu to arrival, the animation expected
    // afterwards and the looping sound on the way. An empty sound means that none is checked.
    const struct {
        std::string who;
        float at;
        std::string animation;
        std::string footsteps;
    } arrivals[] = {{"Gusta", 1, "Fly", ""},
                    {"Zumlet", 1.5f, "Fly", ""},
                    {"Dorra", 1.5f, "Idle1", "footsteps dorra"},
                    {"Pimlo", 2, "Idle1", ""},
                    {"Wenna", 2.3f, "Idle", "footsteps wenna"},
                    {"Tavik", 2.5f, "Idle", "footsteps tavik"}};
    // Coming from another scene lets the test catch the moment the menu opens, from which the
    // arrival times are counted.
    Start("Levels");
    Tap(NodeAt("Back"));
    WaitUntil([] { return sceneName() == "MainMenu"; });

    const float start = Time::now();
    while (Time::now() - start < 3) {
        driver->Step();
        for (const auto& each : arrivals) {
            const float late = Time::now() - start - each.at;
            // Close to the due time either state is accepted, because arrival falls on a frame and
            // not on the exact second.
            if (std::abs(late) < 0.06f) continue;
            SCOPED_TRACE(fmt::format("{} at {:+}", each.who, late));
            const float way = glm::distance(NodeAt(each.who)->position(), NodeAt(each.who + "Point")->position());
            // The two arguments are "is at its point" and "is due", and they must agree: arriving
            // too early fails just like arriving too late.
            ASSERT_EQ(way<1e-3f, late> 0);
            // Those who fly show the same animation before and after. The others walk first:
            // Dorra, due at 1.5 s, has "Walk" at 1.4 s and "Idle1" at 1.6 s.
            ASSERT_EQ(NodeAt(each.who)->Get<AnimationController>()->AnimationName(),
                      late > 0 || each.animation == "Fly" ? each.animation : "Walk");
            ASSERT_TRUE(each.footsteps.empty() || AudioController::IsSoundPlaying(each.footsteps) == (late < 0));
        }
    }
    EXPECT_TRUE(AudioController::IsSoundPlaying("wings"));

    Tap(NodeAt("Play"));
    WaitForScene("Levels");
    EXPECT_FALSE(AudioController::IsSoundPlaying("wings"));
}

TEST_F(MainMenuTest, TheSettingsChangeTheLetteringAndSilenceTheGame) {
    options.language = "English";
    Start("MainMenu");
    // The renderer is kept while the language changes, so the new lettering has to appear in the
    // open scene without a reload.
    const auto logo = NodeAt("Logo")->Get<Engine::SpriteRenderer>();
    EXPECT_THAT(logo->sprite->name(), EndsWith("LogoEn"));

    Tap(NodeAt("OpenSettings"));
    Wait(0.5f);
    Tap(NodeAt("Russian"));
    Tap(NodeAt("Switches/Sounds"));
    Wait(0.5f);
    EXPECT_THAT(logo->sprite->name(), EndsWith("LogoRu"));
    EXPECT_THAT(NodeAt("Play")->Get<Engine::Image>()->sprite->name(), EndsWith("PlayRu"));
    EXPECT_TRUE(AudioController::IsMuted());

    Tap(NodeAt("Panel/Close"));
    Wait(0.5f);
    EXPECT_FALSE(The<Zelk::SettingsPanel>()->isVisible());
}

TEST_F(MainMenuTest, TheBackKeyAsksWhetherToQuit) {
    Start("MainMenu");
    Do("key escape; wait 1");
    EXPECT_TRUE(The<Zelk::WarningPanel>());
    // The second press closes the question again and does not confirm it.
    Do("key escape; wait 1");
    EXPECT_FALSE(The<Zelk::WarningPanel>());
}

}
