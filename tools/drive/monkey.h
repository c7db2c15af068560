#pragma once

namespace Drive {

class Driver;

/// Random taps, holds and drags with up to three fingers, some ten touches a second.
/// With `stay` no finger lands on a node tagged "Exit": whatever leaves the scene carries that tag.
void Monkey(Driver& driver, float seconds, bool stay);

/// A small child left alone with the game: spells of touches and rests, now and then the back key or a trip to the
/// background, through whatever scenes, dialogs and ads come up. It answers the request for a rating itself. Stops
/// early once the game has been closed, and says so.
void Roam(Driver& driver, float seconds);

}
