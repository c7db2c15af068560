#pragma once

namespace Drive {

class Driver;

/// Random taps, holds and drags with up to three fingers, some ten touches a second.
/// With `stay` no finger lands on a node tagged "Exit": whatever leaves the scene carries that tag.
void Monkey(Driver& driver, float seconds, bool stay);

}
