#pragma once

#include "engine/platform/window_event.h"

#include <set>
#include <vector>

namespace Engine {

/// The state of the keys, moved on once a frame.
class Keyboard {
public:
    void Push(const KeyEvent& event) { queue.push_back(event); }
    void Push(const TextEvent& event) { queuedText += event.text; }
    /// Forgets what is queued, and lets go of every key in the next frame.
    void Interrupt();
    void BeginFrame();

    bool WentDown(Key key) const { return down.contains(key) && !wasDown.contains(key); }
    bool IsDown(Key key) const { return down.contains(key); }
    bool WentUp(Key key) const { return !down.contains(key) && wasDown.contains(key); }
    const std::string& text() const { return text_; }

private:
    std::vector<KeyEvent> queue;
    std::string queuedText;
    std::set<Key> down;
    std::set<Key> wasDown;
    std::string text_;
};

}
