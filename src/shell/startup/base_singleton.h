#pragma once

#include "engine/prelude.h"

/// A component of which there is one for the whole run. The first stays; a later one removes itself.
template <class T>
class BaseSingleton : public Engine::Component {
public:
    /// Made on first use, on a node named after the class.
    static T& Instance() {
        if (!instance) Node::Create(Engine::ShortTypeName(typeid(T)))->template Add<T>();
        return *instance;
    }

protected:
    virtual void OnInstanceSet() {}

    void OnCreate() override {
        if (!SetInstance(static_cast<T&>(*this))) Destroy();
    }

private:
    static bool SetInstance(T& inst) {
        if (instance) return false;
        instance = inst;
        Log::Info("@@@ BaseSingletone :: SetInstance for {}", inst.node().name);
        inst.node().KeepAcrossScenes();
        static_cast<BaseSingleton&>(inst).OnInstanceSet();
        return true;
    }

    static inline Ref<T> instance;
};
