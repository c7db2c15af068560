/*
 * Turns queued key events into per-frame state by comparing the keys down now with those of the
 * frame before.
 */
#include "engine/input/keyboard.h"

#include <utility>

namespace Engine {

void Keyboard::Interrupt() {
    queue.clear();
    queuedText.clear();
    for (const Key key : down) queue.push_back({key, false});
}

void Keyboard::BeginFrame() {
    wasDown = down;
    text_ = std::exchange(queuedText, {});
    // The queue is emptied before the loop, since events put off are pushed back onto it.
    for (const KeyEvent& event : std::exchange(queue, {})) {
        if (WentDown(event.key) || WentUp(event.key))
            queue.push_back(event); // One change a frame, so that none goes unseen.
        else if (event.down)
            down.insert(event.key);
        else
            down.erase(event.key);
    }
}

}
