#pragma once

#include <string>

#include "DemoLevel.h"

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
    std::string _mode;
    DemoLevelStage _stage = DemoLevelStage::Menu;
    int _shownFrames = 0;
};

}  // namespace parlor::app
