#pragma once

#include "toolkit/pools/pool.h"
#include "toolkit/pools/pool_manager_cache.h"

#include <deque>

template <>
struct Engine::Codec<std::deque<Pool>> : Engine::SequenceCodec<std::deque<Pool>> {};

/// Fills the scene's pools and finds them by name. A pool lives, and stays where it is, as long as its manager.
class PoolManager final : public Engine::Component {
public:
    /// A global manager is kept across scenes, with its copies.
    enum class PoolManagerType { Global, Local };

    static constexpr const char* CACHE_FILE_NAME = "PoolManagerCache";

    /// The one created last, or found by a look-up.
    static inline Ref<PoolManager> instance;

    /// Holds the copies of pools that name no parent; made when there is none.
    Ref<Node> objectsContainer;
    std::deque<Pool> pools;
    PoolManagerType poolType = PoolManagerType::Local;

    /// Fills every pool anew. Throws at the second of two pools with one name.
    void Init();
    void ReloadPools();

    /// Finds a manager that has not been created yet, and fills its pools.
    static void InitSingletone();
    /// Null when there is no such pool, or no manager.
    static Pool* GetPoolByName(const std::string& poolName);
    static Pool& AddNewPool(const std::string& poolName, const Ref<Node>& prefab, int poolSize);
    /// An inactive copy under the container, whatever parent the pool names.
    static Ref<Node> AddObjectToPool(Pool& pool);

    static void InitializeCache(const std::string& levelId);
    static void OnCachedLevelComplete() { instance->currentCacheId.clear(); }
    // Sizes are not kept between runs, so these have nothing to do.
    void LoadCahe() {}
    void UpdateCache() {}
    void DeleteCache() {}

    void Describe(Engine::Fields& field) override;

private:
    void OnCreate() override;

    void Enlist(Pool& pool);

    bool useCache = false;
    bool debugMode = false;
    bool isInited = false;
    std::map<std::string, Pool*> poolsDictionary;
    PoolManagerCache cache;
    std::string currentCacheId;
};
