#pragma once

#include <string>

#include "Services/Automation/InteractionId.h"
#include "engine/core/Math.h"

namespace parlor {

// One line of a play script. Points are in reference pixels: 1080 x 1920 across the frame, top
// left origin, y down, whatever the frame's real size.
struct PlayScriptStep {
    enum class Kind {
        WaitFrames,    // wait 30
        WaitSeconds,   // wait 0.5s
        Timeout,       // timeout 3s: how long later taps by id and expectations may wait
        TapElement,    // tap id:PlayButton
        TapPoint,      // tap 540,960
        Drag,          // drag 100,200 300,400
        DragElements,  // drag id:CtcCell:1.2 id:CtcCell:1.4
        Screenshot,    // screenshot out.png
        ExpectText,    // expect text "Tapped 1 time"
        ExpectState,   // expect state Main
        ExpectScreen,  // expect screen SettingsPopup
        ExpectPictures,  // expect pictures: no visible image lacks its picture
        ExpectLayout,  // expect layout: every shown label fits its box, no shown button is covered
        Type,          // type "Sam": types into the focused text field
        Erase,         // erase 3, erase all: presses the erase key in the focused text field
    };

    Kind kind = Kind::WaitFrames;
    int line = 0;        // 1-based line in the script
    std::string source;  // the line as written, trimmed
    int frames = 0;  // also the erase count; -1: all
    float seconds = 0;
    InteractionId element;
    InteractionId toElement;  // where a drag by ids ends
    engine::Vector2 from, to;
    std::string text;  // the screenshot path, the expected text, state or screen id, the typed text
};

}  // namespace parlor
