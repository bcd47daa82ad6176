#pragma once

#include <optional>
#include <string>

#include "Services/Automation/PlayScript.h"
#include "engine/core/Math.h"

namespace engine {
class EngineHost;
}

namespace parlor {

// Plays a script against a running host, one frame at a time: the app's loop calls Tick after
// every frame. Input goes in as a player's would, in a window as its mouse events (a tap presses
// in one frame and releases in the next), so it is handled in the frames that follow. Taps by id
// and expectations wait, frame by frame, up to the script's timeout (5 s unless a `timeout` step
// says otherwise). The run stops at the first step that fails, with a message naming the line.
class PlayScriptRunner {
public:
    enum class Status { Running, Finished, Failed };
    static constexpr float DefaultTimeoutSeconds = 5;
    static constexpr int DragFrames = 10;  // pointer moves between the press and the release

    PlayScriptRunner(PlayScript script, engine::EngineHost& host);

    // Runs the current step's work for this frame, and the following steps that take no time.
    Status Tick();
    Status GetStatus() const { return _status; }
    // "<script>:<line>: <step>: <reason>" once failed.
    const std::string& Error() const { return _error; }
    const PlayScript& Script() const { return _script; }
    // Index of the step being run (the count of steps once finished).
    size_t CurrentStepIndex() const { return _index; }

private:
    enum class Outcome { Done, Wait, Fail };

    Outcome Run(const PlayScriptStep& step);
    Outcome TapElement(const PlayScriptStep& step);
    Outcome Tap(engine::Vector2 window);
    Outcome Drag(const PlayScriptStep& step);
    Outcome DragElements(const PlayScriptStep& step);
    // The window point of the first active element with the id whose centre lies in the frame.
    std::optional<engine::Vector2> ElementCentre(const InteractionId& id, std::string& reason) const;
    Outcome DragBetween(engine::Vector2 from, engine::Vector2 to);
    Outcome ExpectText(const PlayScriptStep& step);
    Outcome ExpectState(const PlayScriptStep& step);
    Outcome ExpectScreen(const PlayScriptStep& step);
    Outcome ExpectPictures();
    Outcome ExpectLayout();
    Outcome TypeText(const PlayScriptStep& step);
    Outcome Erase(const PlayScriptStep& step);
    // Waits while the step is within the timeout, else fails with `reason` + " after Ns".
    Outcome WaitOrFail(const std::string& reason);
    Outcome Fail(const std::string& reason);
    engine::Vector2 ToWindow(engine::Vector2 reference) const;

    PlayScript _script;
    engine::EngineHost& _host;
    Status _status = Status::Running;
    std::string _error;
    size_t _index = 0;
    float _timeout = DefaultTimeoutSeconds;
    // The current step's progress.
    int _ticks = 0;        // calls of Tick spent in it, the entering one included
    double _elapsed = 0;   // frame time since it was entered; a float sum drifts over an hour
    int _phase = 0;
    engine::Vector2 _point;
    engine::Vector2 _toPoint;
};

}  // namespace parlor
