/*
 * Holds the loaded scenes and changes that set. A load checks the name, clears the old scenes if
 * it is a single one, builds the nodes from their descriptions, wakes the scene and then raises
 * the events; an unload tears the scene down first and raises its event last. The asynchronous
 * forms only queue an operation, whose work calls the same `Load` and `Unload` when
 * `AdvanceOperations` reaches it. Searches go through the scenes in the order they were added,
 * with the lasting scene at the end.
 */
#include "engine/scene/world.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_file.h"

namespace Engine {

namespace {

// An operation's progress takes only the values 0, 0.9 and 1. A load begins at 0, so it needs two
// advances, one to reach 0.9 and one to run; an unload begins at 0.9 and needs one.
constexpr float readyToActivate = 0.9f;

struct State {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> lasting;
    Ref<Scene> active;
    std::vector<std::shared_ptr<SceneOperation>> operations;
};

/// Never destroyed: `Shutdown` takes the scenes down while the statics that they use still exist.
State& TheState() {
    static auto* state = new State;
    return *state;
}

/// Until a scene is loaded there is a nameless one, so that new nodes always have somewhere to go.
bool IsStandIn(const Scene& scene) {
    return scene.name().empty();
}

// The position in `names`, or -1. It is a build index only when `names` comes from `sceneNames()`,
// which puts the start scene first.
int BuildIndex(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find_if(names, [name](auto& each) { return EqualsIgnoringCase(each, name); });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// All or nothing: a `DataError` at any description also destroys the nodes that the earlier ones
// built.
void Populate(Scene& scene) {
    try {
        const Data::List descriptions = SceneFile::ReadScene(scene.name());
        NodeBuilder builder(scene.root());
        for (const Data& description : descriptions) builder.Add(description);
        builder.Finish();
    } catch (const DataError& error) {
        Log::Error(error.what());
        for (const Ref<Node>& node : scene.root().children()) node->DestroyNow();
    }
}

// `matches` answers a node or nothing. The visitor stores the answer and returns false at the
// first match, which ends that walk and then the loop over the roots.
Ref<Node> FindActive(auto matches) {
    Ref<Node> found;
    for (const Ref<Node>& root : World::roots())
        if (!root->Walk(Inactive::Skip, [&](Node& node) { return !(found = matches(node)); })) break;
    return found;
}

}

Wait SceneOperation::finished() const {
    // The wait holds a share of the operation, so it can still ask `isDone` after
    // `AdvanceOperations` has dropped it from the list.
    return Until([self = shared_from_this()] { return self->isDone(); });
}

void World::Start() {
    Registry::Get().RunHooks(Startup::BeforeFirstScene);
    Load(startScene);
    Registry::Get().RunHooks(Startup::AfterFirstScene);
}

void World::Shutdown() {
    State& state = TheState();
    // Queued work goes first, so that no pending load can follow the teardown. `lastingScene()`
    // below makes that scene if nobody used it, so there is one to bury.
    state.operations.clear();
    while (!state.scenes.empty()) Unload(*state.scenes.back());
    lastingScene().TearDown();
    FrameLoop::Bury(std::move(state.lasting));
    FrameLoop::FreeBuried();
}

bool World::CanLoad(std::string_view name) {
    return BuildIndex(sceneNames(), name) >= 0;
}

std::vector<std::string> World::sceneNames() {
    std::vector<std::string> names = SceneFile::SceneNames();
    // Gives the start scene index 0 and keeps the others in order: A, InitScene, B becomes
    // InitScene, A, B.
    std::ranges::stable_partition(names, [](const std::string& name) { return name == startScene; });
    return names;
}

Ref<Scene> World::Load(std::string_view name, LoadMode mode) {
    const std::vector<std::string> names = sceneNames();
    const int index = BuildIndex(names, name);
    if (index < 0) {
        Log::Error("There is no scene \"{}\"", name);
        return nullptr;
    }

    State& state = TheState();
    if (mode == LoadMode::Single)
        while (!state.scenes.empty()) Unload(*state.scenes.back());

    // The name is the list's own spelling, so loading "initscene" gives a scene named "InitScene".
    const Ref<Scene> scene = AddScene(names[static_cast<std::size_t>(index)], index);
    // Set before the nodes are built and woken, so that code asking for the active scene meanwhile
    // gets this one.
    if (mode == LoadMode::Single) state.active = scene;
    Populate(*scene);
    scene->Wake();

    // Waking components and handlers of the first event can unload the scene, so the reference is
    // tested before each event.
    if (scene && mode == LoadMode::Single) OnActiveSceneChanged.RaiseGuarded(*scene);
    if (scene) OnSceneLoaded.RaiseGuarded(*scene);
    return scene;
}

std::shared_ptr<SceneOperation> World::LoadAsync(std::string_view name, LoadMode mode) {
    if (!CanLoad(name)) return nullptr;
    // The name is copied because the work runs in a later frame, when the caller's view may no
    // longer be valid.
    return Begin({unowned, [name = std::string(name), mode] { Load(name, mode); }}, 0);
}

std::shared_ptr<SceneOperation> World::UnloadAsync(std::string_view name) {
    const Ref<Scene> scene = FindScene(name);
    const auto unload = [scene] {
        // Noted before the unload, since `activeScene()` may have settled on another scene by the
        // time it ends.
        const bool wasActive = TheState().active == scene;
        Unload(*scene);
        if (wasActive) OnActiveSceneChanged.RaiseGuarded(activeScene());
    };
    return Begin({scene, unload}, readyToActivate);
}

std::shared_ptr<SceneOperation> World::Begin(Action work, float progress) {
    const auto operation = std::make_shared<SceneOperation>();
    operation->work = std::move(work);
    operation->progress_ = progress;
    return TheState().operations.emplace_back(operation);
}

void World::AdvanceOperations() {
    // Goes through a copy, as the work may begin further operations and so grow the list. Those
    // get their first advance in the next call.
    for (const auto& operation : std::vector(TheState().operations)) {
        if (operation->progress_ < readyToActivate) {
            operation->progress_ = readyToActivate;
        } else if (operation->allowActivation) {
            Guarded(operation->work);
            operation->progress_ = 1;
        }
    }
    std::erase_if(TheState().operations, [](const auto& operation) { return operation->isDone(); });
}

Ref<Scene> World::CreateScene(std::string name) {
    Scene& scene = AddScene(std::move(name), -1);
    scene.Wake();
    return scene;
}

// The reference stays good as the list grows, because the list holds pointers. The scene is not
// yet awake: the caller fills it and then calls `Wake`.
Scene& World::AddScene(std::string name, int buildIndex) {
    return *TheState().scenes.emplace_back(std::make_unique<Scene>(std::move(name), buildIndex));
}

void World::Unload(Scene& scene) {
    scene.TearDown();

    auto& scenes = TheState().scenes;
    // Looked up only after `TearDown`, which can run code that changes the list.
    const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
    if (place == scenes.end()) return; // One of its own components unloaded it meanwhile.
    // Burying hands over ownership without freeing the scene here, so the event below can still be
    // given it.
    FrameLoop::Bury(std::move(*place));
    scenes.erase(place);
    if (!IsStandIn(scene)) OnSceneUnloaded.RaiseGuarded(scene);
}

Ref<Scene> World::FindScene(std::string_view name) {
    for (const auto& scene : TheState().scenes)
        if (EqualsIgnoringCase(scene->name(), name)) return *scene;
    return nullptr;
}

Scene& World::activeScene() {
    State& state = TheState();
    if (!state.active) state.active = state.scenes.empty() ? CreateScene("") : *state.scenes.front();
    return *state.active;
}

void World::SetActiveScene(Scene& scene) {
    // The new scene is in place before the event, and setting the same one again raises nothing.
    if (std::exchange(TheState().active, scene).get() != &scene) OnActiveSceneChanged.RaiseGuarded(scene);
}

// Made on first use and kept out of `scenes`, so a single load does not unload it.
Scene& World::lastingScene() {
    State& state = TheState();
    if (!state.lasting) {
        state.lasting = std::make_unique<Scene>("Lasting", -1);
        state.lasting->Wake();
    }
    return *state.lasting;
}

std::vector<Ref<Node>> World::roots() {
    std::vector<Ref<Node>> all;
    for (const auto& scene : TheState().scenes) all.emplace_back(scene->root());
    all.emplace_back(lastingScene().root());
    // Callers use each root without a test, so empty references must not get through.
    std::erase(all, nullptr);
    return all;
}

Ref<Node> World::FindNode(std::string_view path) {
    return FindActive([path](const Node& node) {
        const Ref<Node> found = node.Find(path);
        // An active node can have an inactive descendant, so the match is tested itself; an
        // inactive one lets the walk go on.
        return found && found->isActiveInHierarchy() ? found : nullptr;
    });
}

Ref<Node> World::FindWithTag(std::string_view tag) {
    return FindActive([tag](Node& node) { return node.tag == tag ? &node : nullptr; });
}

}
