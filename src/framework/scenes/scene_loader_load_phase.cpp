// The scene loader's list of loadables, and the phase of a transition that runs them.

#include "framework/scenes/scene_loader_base.h"
#include "framework/views/service_message.h"

namespace Zelk::SceneManagement {

using Engine::Wait;

namespace {

// The result is false when the call threw. HandleLoadable uses that to mark the loadable as
// broken; Dispose failures are ignored.
bool TryLoadable(auto&& call) {
    return Utils::Try(SceneLoaderBase::logTag() + "Loadable", call);
}

// The leading space separates the line from the byte count put before it: "3/20 MB" becomes "3/20
// MB Please wait, the update is downloading."
std::string WaitingLine() {
    return Languages::GetLanguage() == Language::Russian ? " Пожалуйста, подождите, скачивается обновление."
                                                         : " Please wait, the update is downloading.";
}

}

/// Runs the waiting loadables one after another, and reports how far they have come.
class SceneLoaderBase::LoadResources {
public:
    // The phase object lives in this routine's frame, so it outlasts each HandleLoadable awaited
    // here, which works on its members.
    static Routine Run() {
        LoadResources phase;
        do {
            while (const auto next = phase.FindWaiting()) co_await phase.HandleLoadable(next);
            // One more frame and one more look, so that a loadable added just as the list ran out
            // still belongs to this phase.
            co_await NextFrame();
        } while (phase.FindWaiting());

        phase.HandleMessage("");
        // Drops the broken entries along with the finished ones. Left in the list, they would
        // count as waiting in the next transition.
        loaddable_list.clear();
        LogMessage("Load resources for scene done!");
    }

private:
    std::shared_ptr<ILoadable> FindWaiting();
    Routine HandleLoadable(std::shared_ptr<ILoadable> loadable);
    void UpdateLoadPercent(float progress);
    void HandleMessage(const std::string& progressBytes);

    /// Smoothed, and the share of the list that lies before the loadable being run.
    float load_percent = 0;
    float done_percent = 0;
    // Matches no real frame number, so the first update moves the percentage.
    std::int64_t lastMovedFrame = -1;
    std::string loading_message = WaitingLine();
    Ref<ServiceMessage> service_mes;
    /// Those that have no routine or threw. Picking them again would keep the screen covered for ever.
    std::set<std::shared_ptr<ILoadable>> broken;
};

// Searches from the front each time, so entries may be added or removed between calls. Also sets
// done_percent as a side effect: with 4 entries and the second one picked, it becomes 1 / 4 =
// 0.25.
std::shared_ptr<ILoadable> SceneLoaderBase::LoadResources::FindWaiting() {
    for (std::size_t index = 0; index < loaddable_list.size(); ++index) {
        if (loaddable_list[index]->isDone() || broken.contains(loaddable_list[index])) continue;
        done_percent = static_cast<float>(index) / static_cast<float>(loaddable_list.size());
        return loaddable_list[index];
    }
    return nullptr;
}

// The routines are run by hand, so that progress is reported at every wait and a failure ends only its own routine.
Routine SceneLoaderBase::LoadResources::HandleLoadable(std::shared_ptr<ILoadable> loadable) {
    LogMessage("Load resources for scene: " + loadable->identifier());

    // The innermost routine is on top. When it ends it is popped, and the one that was waiting for
    // it is resumed.
    std::vector<Routine> stack;
    TryLoadable([&] {
        if (Routine routine = loadable->GetEnumerator()) stack.push_back(std::move(routine));
    });
    if (stack.empty()) broken.insert(loadable);

    // True while the top routine waits on a condition, which is then tested here once a frame
    // instead of being awaited.
    bool polling = false;
    while (!stack.empty()) {
        Routine& top = stack.back();
        bool waits = false;
        // An unmet condition counts as still waiting, without resuming the routine. If the
        // condition or the routine throws, `waits` stays false, so that routine is popped below
        // and those beneath it carry on.
        const auto advance = [&] { waits = (polling && !top.isOrphaned() && !top.wait().condition()) || top.Resume(); };
        if (!TryLoadable(advance)) broken.insert(loadable);
        polling = false;
        if (!waits) {
            stack.pop_back();
            continue;
        }

        UpdateLoadPercent(loadable->progress());
        // The push may move the stack's storage and leave `top` dangling, so the loop has to start
        // over right after it.
        if (Routine nested = top.TakeNested()) {
            stack.push_back(std::move(nested));
            continue;
        }

        polling = top.wait().kind == Wait::Kind::Condition;
        // Waiting a single frame instead of the whole condition keeps progress and message up to
        // date during a long download.
        const Wait wait = polling ? NextFrame() : top.wait();
        co_await wait;
        HandleMessage(loadable->GetProgressBytesString());
    }
    // Guarantees a wait in each pass. A loadable whose routine ends while isDone() is still false
    // is picked again with a fresh routine, and without this wait that could spin within one
    // frame.
    co_await EndOfFrame();
}

void SceneLoaderBase::LoadResources::UpdateLoadPercent(float progress) {
    // RemoveLoadable can empty the list while a routine is running, hence the minimum of 1.
    const float count = std::max(static_cast<float>(loaddable_list.size()), 1.f);
    // Moves at most once a frame, however many nested routines report in it, and by no more than
    // the frame's duration, so a full bar takes at least a second. With 4 entries, the second at
    // 0.5, it heads for 0.25 + 0.5 / 4 = 0.375.
    if (std::exchange(lastMovedFrame, Time::frame()) != Time::frame())
        load_percent = Engine::MoveTowards(load_percent, done_percent + progress / count, Time::delta());
    ChangeLoadProgress(load_percent);
}

// An empty text hides the message, but only if this phase has shown one, so a message put up by
// other code is left alone.
void SceneLoaderBase::LoadResources::HandleMessage(const std::string& progressBytes) {
    if (progressBytes.empty()) {
        if (std::exchange(service_mes, nullptr)) ServiceMessage::Hide();
        return;
    }
    if (!service_mes)
        service_mes = ServiceMessage::Show(loading_message)
                          .SetPosition(Engine::Align::LowerCenter)
                          .SetAlligment(Engine::Align::UpperRight);
    service_mes->SetMessage(progressBytes + loading_message);
}

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
    if (loadable && !loadable->isDone()) loaddable_list.push_back(std::move(loadable));
}

void SceneLoaderBase::RemoveLoadable(const ILoadable& loadable) {
    if (!loadable.isDone()) RemoveLoadable(loadable.identifier());
}

// Walks a copy, because Dispose and the erase may both change the list. The entry is erased even
// if Dispose throws.
void SceneLoaderBase::RemoveLoadable(std::string identifier) {
    if (identifier.empty()) return;
    for (const auto& loadable : std::vector(loaddable_list)) {
        if (loadable->identifier() != identifier) continue;
        TryLoadable([&] { loadable->Dispose(); });
        std::erase(loaddable_list, loadable);
    }
}

// Clears the list only when all entries are done. Otherwise the finished ones stay, as their
// places count towards the reported share.
bool SceneLoaderBase::IsResourcesAreWaiting() {
    if (std::ranges::all_of(loaddable_list, &ILoadable::isDone)) loaddable_list.clear();
    return !loaddable_list.empty();
}

Routine SceneLoaderBase::LoadResourcesAction() {
    if (!IsResourcesAreWaiting()) {
        LogMessage("Not found waiting respurces for target scene");
        return {};
    }
    LogMessage(fmt::format("Load resources for scene count: {}", loaddable_list.size()));
    return LoadResources::Run();
}

}
