#pragma once

#include "engine/prelude.h"
#include "framework/scenes/scene_offer.h"

namespace Zelk {

/// Work that a transition does behind the covered screen, before it loads its scene.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    /// An address or a resource's name; the key by which it is removed.
    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// "1.5/3.25 Mb"; empty when there is nothing to count.
    virtual std::string GetProgressBytesString() const = 0;
    /// The work itself.
    virtual Routine GetEnumerator() = 0;
    virtual void Dispose() = 0;
};

/// The usual loadable: it runs by itself or in a transition, and can wait for a transition into certain scenes.
/// Make it with `std::make_shared`; the loader and a running load keep it alive.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public Engine::Object,
                       public std::enable_shared_from_this<LoadableObject> {
public:
    enum class LoadMode : std::uint8_t { modeNotLoad, modeLoadAsync, modeLoadForNextScene };

    class LoadableEnumerator;

    explicit LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

    /// Leaves it to the next transition.
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Starts it now, unless it has started.
    LoadableObject& LoadAsync();
    /// In the start scene, leaves it to the first transition. Elsewhere it starts now and the next transition waits.
    LoadableObject& LoadOnZeroScene();
    /// Leaves it to the first transition into one of these scenes; none means any.
    LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    /// Whether the identifier is a well-formed https address.
    bool IsValidURL() const;
    static std::string BytesToString(std::int64_t current, std::int64_t total);
    static Routine WaitUntilDone(std::shared_ptr<const ILoadable> loadable);

    std::string identifier() const final { return identifier_; }
    bool isDone() const final { return isDone_; }
    std::string GetProgressBytesString() const final;
    Routine GetEnumerator() final;
    void Dispose() override { isDone_ = true; }

    // As an offer, it only queues itself for the scenes that need it.
    bool IsEmpty() const final { return false; }
    bool IsValid() const final { return !isDone_ && dependent_scenes; }
    int priority() const final { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
    SceneNames ScenesList() const final { return dependent_scenes.value_or(SceneNames()); }
    std::string OfferScene() const final { return {}; }

protected:
    /// The subclass's own work.
    virtual Routine GetInstruction() = 0;
    Routine GetDefaultLoader();
    /// For a loader that is pointed somewhere else before it runs again.
    void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    bool isDone_ = false;
    LoadMode loadMode = LoadMode::modeNotLoad;
    /// Set as the work starts. A subclass clears it to say that the work failed or was undone, and may run again.
    bool loadPrepared = false;
    /// In bytes; 0 when unknown.
    std::int64_t content_length = 0;

private:
    static Routine RunAlone(std::shared_ptr<LoadableObject> self);

    std::string identifier_;
    std::optional<SceneNames> dependent_scenes;
};

/// Any routine as a loadable. Nobody knows how far it has come, so its progress just goes round.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(Routine routine, std::string identifier)
        : LoadableObject(std::move(identifier)), routine(std::move(routine)) {}

    float progress() const override { return Engine::Repeat(Time::now() * 0.3f, 1); }

private:
    Routine GetInstruction() override { return std::move(routine); }

    Routine routine;
};

}
