#pragma once

namespace engine {
class Scene;
}

namespace parlor {
class ContextBase;
}

namespace parlor::app {

// The level-win pieces that no screen places yet, over the main menu, for --demo-level-win: the
// level and order overlays playing their entrances, the play button, the logo, the unlock
// decision, the reward multiplication, the play footer, and a button ("LevelWinDemo.RateUs")
// that opens the rate-us popup. It runs in a scratch save unless --data-dir names another.
class LevelWinDemo {
public:
    static constexpr const char* RateUsButtonId = "LevelWinDemo.RateUs";

    // Opens the page once the main menu is up; a no-op after that.
    void Tick();
    bool IsOpen() const { return _opened; }

private:
    void Open(engine::Scene& scene, ContextBase& context, int sortingOrder);
    bool _opened = false;
};

}  // namespace parlor::app
