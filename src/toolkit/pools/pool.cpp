/*
 * Keeps copies of a prefab in a list and hands out the first inactive one, making more on demand
 * if the pool may grow. Without a parent of its own, a pool needs PoolManager::instance and its
 * container before any copy is made.
 */
#include "toolkit/pools/pool.h"

#include "toolkit/pools/pool_manager.h"

Pool::Pool(std::string poolName, Ref<Node> prefab, int newPoolSize, bool willGrowCheck)
    : name(std::move(poolName)), objectToPool(prefab), poolSize(newPoolSize), willGrow(willGrowCheck) {}

void Pool::InitializePool() {
    // Only empties the list; destroying the copies is ClearPool's work.
    pooledObjects.clear();
    if (!objectToPool) return Log::Error("There's no attached prefab at pool: \"{}\"", name);
    ReloadPool();
}

void Pool::ReloadPool() {
    while (std::ssize(pooledObjects) < poolSize) AddObjectToPool();
    // With 12 copies and a poolSize of 10, the last two go. The max stops a negative size from
    // popping an empty list.
    while (std::ssize(pooledObjects) > std::max(poolSize, 0)) {
        if (pooledObjects.back()) pooledObjects.back()->Destroy();
        pooledObjects.pop_back();
    }
}

void Pool::ClearPool() {
    for (const Ref<Node>& copy : std::exchange(pooledObjects, {}))
        if (copy) copy->Destroy();
}

Ref<Node> Pool::AddObjectToPool(bool activateObject) {
    const Ref<Node> copy = objectToPool->Instantiate();
    copy->SetActive(activateObject);
    pooledObjects.push_back(copy);
    copy->SetParent(holder());
    return copy;
}

Ref<Node> Pool::AddObjectToPool(Vec3 position, bool activateObject) {
    const Ref<Node> copy = objectToPool->Instantiate();
    pooledObjects.push_back(copy);
    copy->SetPosition(position);
    copy->SetParent(holder());
    copy->SetActive(activateObject);
    return copy;
}

// The copy comes back still inactive, so a second call before the caller activates it returns the
// same one.
Ref<Node> Pool::GetPooledObject() {
    const Ref<Node> copy = FindFree();
    return copy || !willGrow ? copy : AddObjectToPool();
}

Ref<Node> Pool::GetPooledObject(bool activateObject) {
    const Ref<Node> copy = FindFree();
    if (!copy) return willGrow ? AddObjectToPool(activateObject) : nullptr;
    copy->SetActive(activateObject);
    return copy;
}

Ref<Node> Pool::GetPooledObject(Vec3 position, bool activateObject) {
    const Ref<Node> copy = FindFree();
    if (!copy) return willGrow ? AddObjectToPool(position, activateObject) : nullptr;
    copy->SetPosition(position);
    // Activated last, so the copy is already in place when it becomes active.
    copy->SetActive(activateObject);
    return copy;
}

void Pool::Describe(Engine::Fields& field) {
    field("name", name);
    field("objectToPool", objectToPool);
    field("poolSize", poolSize);
    field("willGrow", willGrow);
    field("parent", parent);
}

Ref<Node> Pool::FindFree() const {
    for (const Ref<Node>& copy : pooledObjects)
        if (copy && !copy->isActiveInHierarchy()) return copy;
    return nullptr;
}

Ref<Node> Pool::holder() const {
    return parent ? parent : PoolManager::instance->objectsContainer;
}
