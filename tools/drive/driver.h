#pragma once

#include "app/options.h"
#include "drive/hands.h"
#include "drive/stats.h"
#include "engine/core/log.h"
#include "engine/graphics/draw_list.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"

#include <iosfwd>

namespace Drive {

/// Starts the game and runs it on a stepped clock, writing down what happens. One to a process.
class Driver final : public Engine::Object {
public:
    Driver(const App::Options& options, std::uint64_t seed, std::ostream& out);

    /// One frame; in the background, none.
    void Step();
    void Wait(float seconds);
    /// Answers whether the condition came true within the time.
    bool WaitUntil(const std::function<bool()>& condition, float limit);
    /// An ordinary transition, waited for.
    void GoTo(const std::string& scene);
    /// Ends the game as closing its window would.
    void Finish();

    /// From now on every frame is also shown in a window of the game's size, at the game's own pace in real time, as
    /// the game shows it: for measuring a moment of play that only playing reaches.
    void Show();
    void Shoot(const std::string& file);
    /// From now on, a numbered picture every so often; with an interval of 0, no more.
    void Film(const std::string& prefix, float interval);

    /// A line led by the time.
    void Note(const std::string& what);
    void Print(const std::string& line);
    /// Notes something that makes the run a failure.
    void Fail(const std::string& what);
    const std::vector<std::string>& failures() const { return failures_; }

    Hands hands;
    Stats stats;
    /// Whether it closes the request for a rating when the game asks for one on its way, as a parent would, so that
    /// the way goes on. A scene that it was sent to is left alone.
    bool answersRatingRequests = true;

private:
    void OnLogEntry(Engine::LogLevel level, const std::string& message);
    void AwaitTransition();
    void AnswerRatingRequest();
    /// In the shown window, the frame as it stands, once the ticks of the last one are used up.
    void PresentWhenDue();

    struct Reel {
        std::string prefix;
        float interval = 0;
        double due = 0;
        int frames = 0;
    };

    std::ostream& out;
    std::vector<std::string> failures_;
    std::optional<Engine::Window> window;
    Engine::Size windowSize;
    bool fullscreen = false;
    std::optional<Engine::Window> shown;
    Engine::FramePacer pacer;
    Engine::DrawList shownFrame;
    int ticksDue = 0;
    Reel reel;
    bool finished = false;
    std::string sentTo;
    bool answering = false;
};

}
