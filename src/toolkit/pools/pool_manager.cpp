/*
 * Builds the pools of a scene and keeps an index from name to pool. OnCreate publishes the
 * instance and runs Init, which prepares the container, then fills and indexes each pool. The
 * static calls work on that instance; only GetPoolByName looks for one when it is missing, while
 * the others need it set.
 */
#include "toolkit/pools/pool_manager.h"

#include "engine/scene/world.h"

void PoolManager::OnCreate() {
    instance = this;
    Init();
}

void PoolManager::Init() {
    if (!instance) return;

    const bool isGlobal = poolType == PoolManagerType::Global;
    if (isGlobal) node().KeepAcrossScenes();
    // Must precede Enlist, because pools without a parent put their new copies here.
    if (!objectsContainer) {
        objectsContainer = Node::Create("PooledObjects");
        if (isGlobal) objectsContainer->KeepAcrossScenes();
    }

    poolsDictionary.clear();
    for (Pool& pool : pools) Enlist(pool);
}

void PoolManager::Enlist(Pool& pool) {
    pool.InitializePool();
    if (!poolsDictionary.emplace(pool.name, &pool).second)
        throw std::invalid_argument(fmt::format("there is a pool \"{}\" already", pool.name));
}

void PoolManager::ReloadPools() {
    for (Pool& pool : pools) pool.ReloadPool();
}

void PoolManager::InitSingletone() {
    if (const Ref<PoolManager> found = Engine::World::Find<PoolManager>()) {
        // Set before Init, which returns at once while there is no instance.
        instance = found;
        instance->Init();
    }
}

Pool* PoolManager::GetPoolByName(const std::string& poolName) {
    if (!instance) InitSingletone();
    if (!instance) return nullptr;
    const auto found = instance->poolsDictionary.find(poolName);
    return found == instance->poolsDictionary.end() ? nullptr : found->second;
}

Pool& PoolManager::AddNewPool(const std::string& poolName, const Ref<Node>& prefab, int poolSize) {
    // The index and callers hold pointers into the deque, which stay valid when emplace_back adds
    // a pool at the end. A vector could move its elements and break them.
    Pool& pool = instance->pools.emplace_back(poolName, prefab, poolSize, true);
    instance->Enlist(pool);
    return pool;
}

Ref<Node> PoolManager::AddObjectToPool(Pool& pool) {
    const Ref<Node> copy = pool.objectToPool->Instantiate();
    copy->SetActive(false);
    pool.pooledObjects.push_back(copy);
    copy->SetParent(instance->objectsContainer);
    return copy;
}

void PoolManager::InitializeCache(const std::string& levelId) {
    instance->currentCacheId = levelId;
    if (instance->cache.ContainsLevel(levelId))
        instance->ReloadPools();
    else
        Log::Info("There is no cache");
}

void PoolManager::Describe(Engine::Fields& field) {
    field("objectsContainer", objectsContainer);
    field("pools", pools);
    field("poolType", poolType);
    field("useCache", useCache);
    field("debugMode", debugMode);
    field("isInited", isInited);
}
