#pragma once

#include "engine/prelude.h"

/// Ready-made copies of one template. A copy is free while it is inactive: to give it back, deactivate it.
class Pool {
public:
    Pool() = default;
    Pool(std::string poolName, Ref<Node> prefab, int newPoolSize, bool willGrowCheck);

    std::string name;
    Ref<Node> objectToPool;
    int poolSize = 10;
    bool willGrow = true;
    /// Where the copies go; by default under the manager's container.
    Ref<Node> parent;
    /// In the order they were made.
    std::vector<Ref<Node>> pooledObjects;

    /// Forgets any earlier copies and makes `poolSize` new ones.
    void InitializePool();
    /// Makes or destroys copies, even ones in use, until there are `poolSize`.
    void ReloadPool();
    void ClearPool();

    Ref<Node> AddObjectToPool(bool activateObject = false);
    Ref<Node> AddObjectToPool(Vec3 position, bool activateObject);

    /// The first free copy, else a new one; empty when all are in use and the pool may not grow.
    Ref<Node> GetPooledObject();
    Ref<Node> GetPooledObject(bool activateObject);
    Ref<Node> GetPooledObject(Vec3 position, bool activateObject);

    void Describe(Engine::Fields& field);

private:
    Ref<Node> FindFree() const;
    Ref<Node> holder() const;
};
