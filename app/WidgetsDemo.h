#pragma once

namespace engine {
class Scene;
}

namespace parlor::app {

// The meta-game widgets on fixture data, over the main menu, for --demo-widgets: the booted game
// gives them their services; once its main menu is open, a canvas of its own lays each widget out
// in a grid. Its fixture (two red dots, twelve stars) goes into the save the run uses, which is a
// scratch one unless --data-dir names another.
class WidgetsDemo {
public:
    // Opens the grid once the main menu is up; a no-op after that.
    void Tick();
    bool IsOpen() const { return _opened; }

private:
    // Puts the grid up in the main menu's scene, drawn at this canvas order.
    void Open(engine::Scene& scene, int sortingOrder);
    bool _opened = false;
};

}  // namespace parlor::app
