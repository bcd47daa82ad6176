#pragma once

#include "Game/Core/LevelDifficulty.h"

namespace engine {
class Scene;
}

namespace parlor::app {

// The liquid-sort board widgets on fixture bottles, for --demo-bottles: the booted game gives
// them their services and templates; once its main menu is open, the menu steps aside for a board
// camera over the difficulty's backdrop and stars, and one platform row of a veiled, a frozen, a
// hidden-unit and a completed bottle (corked once its completion has played).
class BottlesDemo {
public:
    explicit BottlesDemo(LevelDifficulty difficulty) : _difficulty(difficulty) {}

    // Builds the board once the main menu is up; a no-op after that.
    void Tick();
    bool IsOpen() const { return _opened; }

private:
    void Open(engine::Scene& scene);

    LevelDifficulty _difficulty;
    bool _opened = false;
};

}  // namespace parlor::app
