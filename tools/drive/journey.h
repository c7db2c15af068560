#pragma once

#include <string>

namespace Drive {

class Driver;

/// From the selection screen, scrolls its list until the game's button is in sight, touches it, and waits for the game.
void Enter(Driver& driver, const std::string& scene);
/// On an end panel whose bonus game has not ended, pops whatever carries a star until the panel's buttons are back.
void PlayBonusGame(Driver& driver);
/// Waits until that scene is loaded and uncovered, closing test ads on the way.
void Await(Driver& driver, const std::string& scene);
/// Taps the active node of that name or path, where it is on the screen.
void Touch(Driver& driver, const std::string& path);

}
