#pragma once

#include <string>

#include "DemoLevel.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace parlor::arrowsaway {
class ARALinesWidget;
class ARALineWidget;
}  // namespace parlor::arrowsaway

namespace parlor::app {

// A shipped arrows-away level on screen, for --demo-field arrows[-bump|-launch][:N]: once the
// booted game's main menu is up it sets level N (1 unless given) of the shipped sequence up,
// opens the scene and skips the goal. A click on an arrow taps it through the tap zones: a free
// arrow flies off, a blocked one bumps into its blocker. "arrows-bump" bumps a blocked arrow
// and holds it there with its blocker red for two seconds, again and again; "arrows-launch"
// launches the free arrows one after another.
class ArrowsFieldDemo {
public:
    // Whether `mode` names this demo; `level` gets N.
    static bool Parse(const std::string& mode, std::string& action, int& level);

    explicit ArrowsFieldDemo(const std::string& mode);

    void Tick();

private:
    void FollowMouse(arrowsaway::ARALinesWidget& lines);
    void Subscribe(arrowsaway::ARALinesWidget& lines);
    void Act(arrowsaway::ARALinesWidget& lines);

    std::string _action;
    int _level = 1;
    DemoLevelStage _stage = DemoLevelStage::Menu;
    int _shownFrames = 0;
    bool _mouseDown = false;
    engine::Ref<arrowsaway::ARALinesWidget> _lines;
    engine::ConnectionSet _clicks;
};

}  // namespace parlor::app
