#pragma once

#include <map>
#include <string>
#include <vector>

/// How large one pool had to be.
struct PoolCache {
    std::string poolName;
    int poolSize = 0;
    int updatesCount = 1;
};

/// The sizes of the pools, level by level.
struct PoolManagerCache {
    std::map<std::string, std::vector<PoolCache>> poolsCache;

    bool IsEmpty() const { return poolsCache.empty(); }
    bool ContainsLevel(const std::string& levelId) const { return poolsCache.contains(levelId); }
    /// Null for a level that has no entry.
    const std::vector<PoolCache>* GetPoolCache(const std::string& levelId) const {
        return ContainsLevel(levelId) ? &poolsCache.at(levelId) : nullptr;
    }
    void UpdateCache(const std::string& levelId, std::vector<PoolCache> list) { poolsCache[levelId] = std::move(list); }
};
