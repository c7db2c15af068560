/*
 * Runs the game frame by frame for a script and writes what happens to the output stream. Wait,
 * WaitUntil and GoTo let time pass through Step, which also presents, measures and films, and
 * closes a request for a rating. Scene changes, sounds and log entries arrive through listeners
 * and end in Note or Fail. Fail only records, so the run goes on after it.
 */
#include "drive/driver.h"

#include "app/game.h"
#include "drive/game_facts.h"
#include "drive/player.h"
#include "engine/core/names.h"
#include "engine/graphics/frame.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "engine/sound/sound_output.h"

#include <ostream>

namespace Drive {

using namespace Engine;

namespace {

constexpr float longestTransition = 60;

}

Driver::Driver(const App::Options& options, std::uint64_t seed, std::ostream& out)
    : hands(*this, seed), out(out), windowSize(options.size), fullscreen(options.fullscreen) {
    // Listening starts before App::Prepare, so that what is logged during the start is written
    // down too.
    Log::SetEcho(false);
    Log::OnEntry().Add(this, &Driver::OnLogEntry);
    World::OnActiveSceneChanged.Add(this, [this](Scene& scene) { Note("scene " + scene.name()); });

    App::Prepare(options, seed);
    Game::ReportSoundsTo(*this);
    World::Start();
    Wait(0.1f); // The start scene takes a few frames to ask for the first one.
    AwaitTransition();
}

void Driver::Step() {
    if (Application::isInBackground()) return;
    // Comes before Measure, so that drawing to the window and waiting for the pacer stay out of
    // the figures.
    PresentWhenDue();
    stats.Measure(&FrameLoop::Step);
    AnswerRatingRequest();

    if (reel.interval > 0 && Time::HasReached(reel.due, Clock::Real)) {
        Shoot(fmt::format("{}{:03}.png", reel.prefix, reel.frames++));
        // Counted from the last due time, not from now, so that lateness doesn't add up.
        reel.due += reel.interval;
    }
}

void Driver::Wait(float seconds) {
    for (int left = RoundToInt(seconds * Time::ticksPerSecond); left > 0; --left) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested once more after the last step, so a limit of 0 still tests it once.
    for (int left = RoundToInt(limit * Time::ticksPerSecond); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void Driver::GoTo(const std::string& scene) {
    if (!World::CanLoad(scene)) return Fail(fmt::format("error there is no scene \"{}\"", scene));

    AwaitTransition();
    // Set before the switch, so that a rating scene asked for by name is not closed on arrival.
    sentTo = scene;
    // The figures are about the scene asked for, not the one being left.
    const Action restart(this, [this] { stats.Restart(); });
    World::OnSceneUnloaded.Add(this, restart);
    Game::SwitchTo(scene);
    AwaitTransition();
    World::OnSceneUnloaded.Remove(this, restart);
}

void Driver::AnswerRatingRequest() {
    // If the tap runs frames through Step, each calls this again; the flag stops a second tap.
    if (!answersRatingRequests || answering) return;
    const Ref<Node> close = Game::RatingRequestClose();
    if (!close || sentTo == World::activeScene().name()) return;
    answering = true;
    Note("closes the request for a rating");
    hands.Tap(Spot(close).pixels());
    answering = false;
}

void Driver::AwaitTransition() {
    if (!WaitUntil([] { return !Game::IsChangingScene(); }, longestTransition))
        Note("the transition is still going on");
}

void Driver::Finish() {
    if (std::exchange(finished, true)) return;
    App::Finish();
    if (shown) SoundOutput::Close();
}

void Driver::Show() {
    if (shown) return;
    shown.emplace(Window::Options{.title = "Pimlo", .size = windowSize, .fullscreen = fullscreen});
    SoundOutput::OpenDevice();
    ticksDue = 0;
}

void Driver::PresentWhenDue() {
    if (!shown || ticksDue-- > 0) return;
    BuildFrame(shownFrame);
    shown->Present(shownFrame);
    // This step uses up one of the ticks that Wait returns: with 3, the next two steps return
    // early and the third presents again.
    ticksDue = pacer.Wait() - 1;
    // The hands are the only player: what the window hears is not passed on.
    shown->PollEvents();
}

void Driver::Shoot(const std::string& file) {
    if (!window) window.emplace(Window::Options{.offscreen = true});
    DrawList frame;
    BuildFrame(frame);
    Files::Write(std::filesystem::absolute(file), window->Capture(frame).EncodePng());
}

void Driver::Film(const std::string& prefix, float interval) {
    reel = {prefix, interval, Time::exact(Clock::Real)};
}

void Driver::Note(const std::string& what) {
    Print(fmt::format("{:.2f} {}", Time::realNow(), what));
}

void Driver::Print(const std::string& line) {
    // endl flushes, so the lines written so far survive a crash.
    out << line << std::endl;
}

void Driver::Fail(const std::string& what) {
    Note(what);
    failures_.push_back(what);
}

void Driver::OnLogEntry(LogLevel level, const std::string& message) {
    const std::string line = ToLower(EnumName(level)) + ' ' + message;
    level == LogLevel::Error ? Fail(line) : Note(line);
}

}
