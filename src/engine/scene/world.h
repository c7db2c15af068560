#pragma once

#include "engine/scene/scene.h"

namespace Engine {

/// A single load replaces every loaded scene; an additive one joins them.
enum class LoadMode { Single, Additive };

/// A scene load or unload that is under way.
class SceneOperation : public std::enable_shared_from_this<SceneOperation> {
public:
    /// A load stands at 0.9 for at least a frame before the new components are created.
    float progress() const { return progress_; }
    bool isDone() const { return progress_ == 1; }
    Wait finished() const;

    /// While this is false a load waits at 0.9.
    bool allowActivation = true;

private:
    friend class World;

    Action work;
    float progress_ = 0;
};

/// The loaded scenes. Faults in a scene's content are logged with their file and line, and leave the scene empty.
class World {
public:
    static constexpr const char* startScene = "InitScene";

    /// Runs the early start-up hooks, loads the start scene, and runs the other hooks.
    static void Start();
    /// Destroys everything, as the program ends.
    static void Shutdown();

    /// Scene names are matched without regard to case.
    static bool CanLoad(std::string_view name);
    /// The scenes in the content, by build index.
    static std::vector<std::string> sceneNames();

    /// Loads it before returning; answers empty, with an error logged, when there is no such scene.
    static Ref<Scene> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Null when there is no such scene.
    static std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Reload() { Load(activeScene().name()); }
    /// Unloads it at the next frame; harmless when it is not loaded.
    static std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);
    /// Adds an empty scene.
    static Ref<Scene> CreateScene(std::string name);

    static Ref<Scene> FindScene(std::string_view name);
    /// Where new nodes go.
    static Scene& activeScene();
    static void SetActiveScene(Scene& scene);
    /// Holds the nodes that are kept across scenes.
    static Scene& lastingScene();

    /// The roots of the loaded scenes and then of the lasting one.
    static std::vector<Ref<Node>> roots();
    /// The first active node of that name or path, and with that tag.
    static Ref<Node> FindNode(std::string_view path);
    static Ref<Node> FindWithTag(std::string_view tag);

    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        for (const Ref<Node>& root : roots())
            std::ranges::copy(root->GetAllInChildren<T>(inactive), std::back_inserter(found));
        return found;
    }
    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        for (const Ref<Node>& root : roots())
            if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
        return nullptr;
    }

    /// Raised after the scene's components have been created, before they start.
    static inline Event<Scene&> OnActiveSceneChanged;
    static inline Event<Scene&> OnSceneLoaded;
    /// Raised after its nodes have been destroyed.
    static inline Event<const Scene&> OnSceneUnloaded;

private:
    friend class FrameLoop;

    static std::shared_ptr<SceneOperation> Begin(Action work, float progress);
    static void AdvanceOperations();
    static Scene& AddScene(std::string name, int buildIndex);
    static void Unload(Scene& scene);
};

}
