/*
 * Loads the game's content and reports every fault found as a separate failure, so one run lists
 * them all.
 */
#include "app/game.h"
#include "engine/scene/content_check.h"

#include <gtest/gtest.h>

TEST(Content, EverySceneTemplateAndRecordLoads) {
    App::Prepare({}, 1);
    for (const std::string& fault : Engine::CheckContent()) ADD_FAILURE() << fault;
}
