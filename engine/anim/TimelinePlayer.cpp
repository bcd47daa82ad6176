/*
 * Moves a playhead over tracks of clips and tells mixers and listeners where it is. Step, SetTime
 * and Stop each settle the time first and then call Evaluate, which refreshes the clip inputs and
 * runs the mixers. Signals are raised after that, so listeners find the new time in place.
 */
#include "engine/anim/TimelinePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void TimelinePlayer::AddTrack(std::vector<Clip> clips, Mixer mixer) {
    // One input per clip, at the same index; Evaluate writes into them by that index.
    std::vector<ClipInput> inputs(clips.size());
    _tracks.push_back({std::move(clips), std::move(mixer), std::move(inputs)});
}

void TimelinePlayer::AddMarker(double time, std::string name) {
    TimedEvent marker{static_cast<float>(time), std::move(name)};
    // Inserting after equal times keeps markers that share a time in the order they were added.
    auto at = std::upper_bound(_markers.begin(), _markers.end(), marker.time,
                               [](float t, const TimedEvent& m) { return t < m.time; });
    _markers.insert(at, std::move(marker));
}

double TimelinePlayer::Duration() const {
    // A negative value means no duration was set, so the end is worked out from the clips and
    // markers.
    if (_duration >= 0) return _duration;
    double end = 0;
    for (const Track& track : _tracks)
        for (const Clip& clip : track.clips) end = std::max(end, clip.start + clip.duration);
    for (const TimedEvent& m : _markers) end = std::max(end, static_cast<double>(m.time));
    return end;
}

void TimelinePlayer::Play() {
    if (_playing) return;
    if (_atEnd) {
        _time = 0;
        _fresh = true;
        _atEnd = false;
    }
    _playing = true;
}

void TimelinePlayer::Stop() {
    // Read before the fields are reset, so stopping a timeline already at rest still runs the
    // mixers but raises no signal.
    bool wasRunning = _playing || _time > 0 || _atEnd;
    _playing = false;
    _time = 0;
    _fresh = true;
    _atEnd = false;
    Evaluate(true, true);
    if (wasRunning) _stopped.Emit();
}

void TimelinePlayer::SetTime(double seconds) {
    _time = std::clamp(seconds, 0.0, Duration());
    // Only a playhead back at 0 counts as a new start for the next step.
    _fresh = _time <= 0;
    _atEnd = false;
    Evaluate(false);
}

void TimelinePlayer::Step(float dt) {
    if (!_playing) return;
    double duration = Duration();
    bool loop = wrapMode == WrapMode::Loop && duration > 0;
    bool fromStart = _fresh;
    _fresh = false;
    // Names are gathered during the advance and raised once the time and mixers are up to date.
    std::vector<std::string> reached;
    auto result = ClipTime::Advance(_markers, duration, loop, _time, _time + dt, fromStart,
                                    [&](const std::string& name) { reached.push_back(name); }, {});
    // Looping wraps the time: 9 over a duration of 4 becomes 9 - 2 * 4 = 1. Otherwise it is held
    // at the duration.
    _time = loop ? result.time - std::floor(result.time / duration) * duration : std::min(result.time, duration);
    bool ended = !loop && result.ends > 0;
    if (ended && wrapMode == WrapMode::None) {
        _playing = false;
        _atEnd = true;
    }
    Evaluate(true);
    for (const std::string& name : reached) _marker.Emit(name);
    if (ended && wrapMode == WrapMode::None) _stopped.Emit();
}

void TimelinePlayer::Evaluate(bool playing, bool allOff) {
    for (Track& track : _tracks) {
        for (size_t i = 0; i < track.clips.size(); ++i) {
            const Clip& clip = track.clips[i];
            // The end is exclusive, so of two clips covering 0 to 2 and 2 to 4, only the second is
            // inside at 2.
            bool inside = !allOff && _time >= clip.start && _time < clip.start + clip.duration;
            track.inputs[i] = {inside ? 1.0f : 0.0f, inside ? _time - clip.start : 0.0};
        }
        if (track.mixer) track.mixer(track.inputs, playing);
    }
}

void TimelinePlayer::Update(float dt) { Step(unscaledTime ? GetEngine().GetTime().UnscaledDeltaTime() : dt); }

}  // namespace engine
