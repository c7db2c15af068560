/*
 * Draws copies from pools of a small template and checks how a pool hands out, grows, shrinks,
 * clears and survives a change of scene. A copy counts as taken while it is active, so drawing
 * with true takes it and deactivating it gives it back. The pool itself is found by name through
 * the manager.
 */
#include "support/toolkit_test.h"
#include "toolkit/pools/pool_manager.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, Testing::IsNear;

class Pools : public Testing::ToolkitTest {
protected:
    Pools() { AddContent("coin.template.yaml", "name: Coin"); }

    Pool& Load(const std::string& settings, const std::string& type = "Local") {
        // The settings are pasted in as further keys of the pool, so they must be valid inside a
        // YAML flow map. The pool starts with three copies.
        LoadScene("nodes: [{name: Pools, PoolManager: {poolType: " + type +
                  ", pools: [{name: Coins, objectToPool: {template: coin}, poolSize: 3, " + settings + "}]}}]");
        return *PoolManager::GetPoolByName("Coins");
    }
};

TEST_F(Pools, AFourthDrawGrowsThePoolAndAReloadShrinksIt) {
    Pool& pool = Load("willGrow: true");
    // Without true the copy stays inactive and therefore free, so a second draw returns the same
    // one.
    EXPECT_EQ(pool.GetPooledObject(), pool.GetPooledObject());
    // Walks over a copy of the vector because a draw may append to the original and would then
    // invalidate its iterators.
    for (const Ref<Node>& copy : std::vector(pool.pooledObjects)) EXPECT_EQ(pool.GetPooledObject(true), copy);

    const Ref<Node> fourth = pool.GetPooledObject({1, 2, 0}, true);
    EXPECT_THAT(fourth->position(), IsNear(Vec2(1, 2)));
    EXPECT_EQ(NodeAt("PooledObjects")->childCount(), 4);

    pool.ReloadPool();
    // Destruction shows after a frame, when the reference to the fourth copy turns false.
    RunFrames();
    EXPECT_FALSE(fourth);
    EXPECT_EQ(pool.pooledObjects.size(), 3u);
}

TEST_F(Pools, AFixedPoolGivesNothingUntilACopyComesBack) {
    Pool& pool = Load("willGrow: false");
    for (int i = 0; i < 3; ++i) pool.GetPooledObject(true);
    EXPECT_FALSE(pool.GetPooledObject(true));
    pool.pooledObjects[1]->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(true), pool.pooledObjects[1]);
}

TEST_F(Pools, ADrawAfterClearingIsANewCopy) {
    Pool& pool = Load("willGrow: true");
    pool.ClearPool();
    // Drawn before any frame has run, while the cleared copies may still be waiting to go. The
    // draw must not hand out one of those, or it would vanish in the frames below.
    const Ref<Node> copy = pool.GetPooledObject(true);
    RunFrames();
    EXPECT_TRUE(copy);
    EXPECT_THAT(NodeAt("PooledObjects")->children(), ElementsAre(copy));
}

TEST_F(Pools, OnlyAGlobalManagerOutlivesItsScene) {
    Load("willGrow: true");
    LoadScene("nodes: []");
    EXPECT_EQ(PoolManager::GetPoolByName("Coins"), nullptr);

    Pool& pool = Load("willGrow: false", "Global");
    // Adding a pool must not move the existing ones: the reference taken above is used again and
    // its address is compared.
    PoolManager::AddNewPool("More", pool.objectToPool, 5);
    LoadScene("nodes: []");
    EXPECT_EQ(PoolManager::GetPoolByName("Coins"), &pool);
    EXPECT_TRUE(pool.GetPooledObject());
    EXPECT_EQ(PoolManager::GetPoolByName("More")->pooledObjects.size(), 5u);
}

TEST_F(Pools, AMissingTemplateAndARepeatedNameAreErrors) {
    // The first A has no prefab and is reported, yet its name still counts as taken, so the second
    // A is an error too.
    LoadScene("nodes: [{name: Pools, PoolManager: {pools: [{name: A}, {name: A, objectToPool: {template: coin}}]}}]");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("There's no attached prefab at pool: \"A\"", HasSubstr("already")));
}

}
