#pragma once

#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/scene_loader_base.h"

namespace Zelk {

/// An operation of the engine as a loadable: anything that has `isDone()` and `progress()`.
/// Make it with `std::make_shared`. Without an operation it is done from the start.
template <class Operation>
class LoadableAsyncOperation final : public ILoadable,
                                     public std::enable_shared_from_this<LoadableAsyncOperation<Operation>> {
public:
    using Callback = Engine::Delegate<const std::shared_ptr<Operation>&>;

    explicit LoadableAsyncOperation(std::shared_ptr<Operation> operation = nullptr)
        : operation(operation), disposed(!operation) {}

    std::string identifier() const override {
        return operation ? std::to_string(std::hash<Operation*>()(operation.get())) : "";
    }
    bool isDone() const override { return disposed || !operation || operation->isDone(); }
    float progress() const override { return operation ? operation->progress() : 1; }
    std::string GetProgressBytesString() const override { return {}; }
    Routine GetEnumerator() override { return LoadableObject::WaitUntilDone(this->shared_from_this()); }
    void Dispose() override { disposed = true; }
    void Reset() { disposed = false; }

    /// Calls back when the operation completes; at once if this is done already.
    LoadableAsyncOperation& OnComplete(Callback onComplete) {
        if (onComplete == Callback()) throw std::invalid_argument("onComplete: cannot be empty");
        if (isDone())
            onComplete(operation);
        else
            CoroutineHandler::Start(CallWhenDone(operation, std::move(onComplete)));
        return *this;
    }

    LoadableAsyncOperation& LoadForNextScene() {
        SceneManagement::SceneLoaderBase::AddLoadable(this->shared_from_this());
        return *this;
    }

private:
    static Routine CallWhenDone(std::shared_ptr<Operation> operation, Callback callback) {
        while (!operation->isDone()) co_await NextFrame();
        callback(operation);
    }

    std::shared_ptr<Operation> operation;
    bool disposed;
};

namespace LoadableExtensions {

/// Calls back when the operation completes, and answers it as a loadable.
template <class Operation>
auto OnComplete(const std::shared_ptr<Operation>& operation,
                typename LoadableAsyncOperation<Operation>::Callback callback) {
    using Loadable = LoadableAsyncOperation<Operation>;
    if (callback == decltype(callback)()) throw std::invalid_argument("callback: cannot be empty");
    if (operation->isDone()) {
        callback(operation);
        return std::make_shared<Loadable>();
    }
    const auto loadable = std::make_shared<Loadable>(operation);
    loadable->OnComplete(std::move(callback));
    return loadable;
}

}

}
