#pragma once

#include <string>

namespace parlor::app {

// The triple-match field on a 45-item demo pile, for --demo-field MODE: once the booted game's
// main menu is up it sets the pile up as a level, opens the triple-match scene, skips the goal
// and, when the heap has settled (3 s after it is shown), highlights Item1 ("highlight") or fans
// the heap ("fan"); "pile" leaves it lying.
class FieldDemo {
public:
    explicit FieldDemo(std::string mode) : _mode(std::move(mode)) {}

    void Tick();

private:
    enum class Stage { Menu, Starting, Shown, Done };

    std::string _mode;
    Stage _stage = Stage::Menu;
    int _shownFrames = 0;
};

}  // namespace parlor::app
