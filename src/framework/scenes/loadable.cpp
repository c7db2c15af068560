/*
 * Runs a piece of loading work once, either on its own or inside a scene transition, and lets
 * others wait for its end. The setters put the object in SceneLoaderBase's lists, as a loadable
 * for the next transition or as an offer that queues itself through TryShow when a fitting scene
 * comes up. Both ways of running meet in GetDefaultLoader, where `loadPrepared` marks work that
 * has started and `isDone_` work that has ended. The rest formats byte counts and checks
 * addresses.
 */
#include "framework/scenes/loadable.h"

#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/scene_loader_base.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Zelk {

using SceneManagement::SceneLoaderBase;

namespace {

bool Needs(const SceneNames& scenes, const std::string& scene) {
    return scenes.empty() || scenes.contains(scene);
}

}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (isDone_)
        Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    else
        SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    // Work that is under way or finished is not started a second time.
    if (isDone_ || loadPrepared) return *this;
    loadMode = LoadMode::modeLoadAsync;
    CoroutineHandler::Start(RunAlone(shared_from_this()));
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (isDone_) {
        Log::Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
        return *this;
    }
    // Started here, the work is already marked when the transition asks for its routine, so the
    // transition waits for it instead of running it again.
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (isDone_) return *this;

    // A transition already heading for a fitting scene takes the work directly; otherwise it
    // becomes an offer. Both tests of `dependent_scenes` need the value from before this call, so
    // it is assigned last.
    if (SceneLoaderBase::IsLoadingLevel() && Needs(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependent_scenes) SceneLoaderBase::RemoveOffer(*this);
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (isDone_) return *this;

    const auto self = shared_from_this(); // The loader's lists may be all that holds it.
    SceneLoaderBase::RemoveOffer(*this);
    SceneLoaderBase::RemoveLoadable(identifier_);
    dependent_scenes.reset();
    return *this;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // Reloading the current scene queues nothing. The reply is the same whether or not the work
    // was queued.
    if (current_scene != target_scene && Needs(ScenesList(), target_scene))
        SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

Routine LoadableObject::GetEnumerator() {
    loadMode = LoadMode::modeLoadForNextScene;
    // A load begun by LoadAsync is only waited for here, so GetInstruction is not called twice for
    // it.
    return loadPrepared ? WaitUntilDone(shared_from_this()) : GetDefaultLoader();
}

Routine LoadableObject::GetDefaultLoader() {
    isDone_ = false;
    loadPrepared = true;
    try {
        co_await GetInstruction();
    } catch (const std::exception& e) {
        // Broken work must still end, or a transition that waits for it would keep the screen covered.
        Utils::LogException(e, SceneLoaderBase::logTag() + "Loadable");
    }
    // A subclass that cleared `loadPrepared` during its work stays not done and can be started
    // again. Work that threw with the flag still set counts as done.
    if (loadPrepared) isDone_ = true;
}

// GetDefaultLoader holds just a bare `this`. The `self` parameter lives in this routine's frame
// and keeps the object alive until the work ends.
Routine LoadableObject::RunAlone(std::shared_ptr<LoadableObject> self) {
    co_await self->GetDefaultLoader();
}

Routine LoadableObject::WaitUntilDone(std::shared_ptr<const ILoadable> loadable) {
    while (!loadable->isDone()) co_await NextFrame();
}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return {};
    return BytesToString(static_cast<std::int64_t>(progress() * static_cast<double>(content_length)), content_length);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::array units{"b", "Kb", "Mb", "Gb"};
    std::size_t power = 0;
    double unit = 1;
    // The total picks the unit for both numbers. For 1572864 of 3407872 the unit grows to 1048576
    // and stops at "Mb", giving 1.5 and 3.25; the last unit has no upper limit.
    for (; power + 1 < units.size() && total >= unit * 1024; ++power) unit *= 1024;

    const auto inUnits = [unit](std::int64_t bytes) { return std::nearbyint(bytes / unit * 100) / 100; };
    return fmt::format("{}/{} {}", inUnits(current), inUnits(total), units[power]);
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view scheme = "https://";
    const std::string_view url = identifier_;
    if (!Engine::EqualsIgnoringCase(url.substr(0, scheme.size()), scheme)) return false;

    // The authority is host[:port]; a port must be all digits, so "host:80path" is not an address.
    const std::string_view authority =
        url.substr(scheme.size(), url.find_first_of("/?#", scheme.size()) - scheme.size());
    // Drops any user part. Without an '@', rfind gives npos, and adding 1 wraps to 0, which keeps
    // the whole authority.
    const std::string_view hostPort = authority.substr(authority.rfind('@') + 1);
    // A bracketed IPv6 host has colons of its own, so the search starts at its closing bracket:
    // "[::1]:443" gives the port "443".
    const auto portColon = hostPort.find(':', hostPort.starts_with('[') ? hostPort.find(']') : 0);
    const std::string_view host = hostPort.substr(0, portColon);
    const std::string_view port = portColon == hostPort.npos ? std::string_view{} : hostPort.substr(portColon + 1);
    // The order matters: the length and digit tests come before std::stoi, which would throw on
    // letters or on a number too big for an int. An empty port passes, 65536 does not.
    const bool portValid = port.size() <= 5 &&
                           std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c); }) &&
                           (port.empty() || std::stoi(std::string(port)) <= 65535);
    const bool hasHost = !host.empty() && portValid;
    const bool needsEscaping = url.find_first_of("\"<>\\^`{|}") != url.npos ||
                               std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; });
    return hasHost && !needsEscaping;
}

}
