#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/ClipTime.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

// Plays a small timeline: tracks of clips over a duration, each track with a mixer that every
// evaluated frame receives each clip's weight (1 inside it, 0 outside; a clip holds
// start <= t < start + duration) and local time, and named markers raised as the playhead
// reaches them (one at 0 on the first frame of a play). It steps in the update phase.
class TimelinePlayer : public Component {
public:
    struct Clip {
        double start = 0;
        double duration = 0;
    };
    struct ClipInput {
        float weight = 0;
        double localTime = 0;  // seconds into the clip
    };
    // `playing` is false while the time is set from outside (scrubbing).
    using Mixer = std::function<void(std::span<const ClipInput> inputs, bool playing)>;
    // None stops at the end, Hold stays on the last frame, Loop starts over.
    enum class WrapMode { None, Hold, Loop };

    TimelinePlayer() { _receivesUpdates = true; }

    void AddTrack(std::vector<Clip> clips, Mixer mixer);
    void AddMarker(double time, std::string name);
    // The end of the last clip or marker unless set.
    double Duration() const;
    void SetDuration(double seconds) { _duration = seconds; }

    // From the start, or on from a pause; a finished timeline starts over.
    void Play();
    void Pause() { _playing = false; }
    // Back to 0 and not playing; the mixers see every clip leave.
    void Stop();
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }
    // Moves the playhead without raising markers and evaluates the mixers there.
    void SetTime(double seconds);
    void Step(float dt);

    WrapMode wrapMode = WrapMode::None;
    bool unscaledTime = false;

    Signal<const std::string&>& Marker() { return _marker; }
    // Played to its end (wrap mode None) or stopped.
    Signal<>& Stopped() { return _stopped; }

protected:
    void Update(float dt) override;

private:
    struct Track {
        std::vector<Clip> clips;
        Mixer mixer;
        std::vector<ClipInput> inputs;
    };
    void Evaluate(bool playing, bool allOff = false);

    std::vector<Track> _tracks;
    std::vector<TimedEvent> _markers;  // by time
    double _duration = -1;
    double _time = 0;
    bool _playing = false;
    bool _fresh = true;
    bool _atEnd = false;
    Signal<const std::string&> _marker;
    Signal<> _stopped;
};

}  // namespace engine
