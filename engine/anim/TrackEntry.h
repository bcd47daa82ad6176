#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Signal.h"

namespace engine {

// One animation set or queued on a track of an AnimationState. It stays readable after it
// ended for anyone holding it.
class TrackEntry {
public:
    // Null for the empty animation, which keys nothing and lasts no time.
    const SkeletonData::Animation* Animation() const { return _animation; }
    const std::string& AnimationName() const;
    int TrackIndex() const { return _track; }
    float Duration() const { return _animation ? _animation->duration : 0.0f; }
    // Seconds since the entry started playing (negative while its delay runs).
    double TrackTime() const { return _trackTime; }
    // Where in the animation it is: wrapped for a looping one, held at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return _completions > 0; }
    bool HasEnded() const { return _ended; }

    bool loop = false;
    float timeScale = 1;
    // Queued entries: > 0 starts this long after the previous entry started; <= 0 at the end of
    // the previous one's current loop plus this (a negative value overlaps the two).
    float delay = 0;
    // Seconds over which this entry blends in over the one it replaces.
    float mixDuration = 0;

    Signal<>& Start() { return _start; }
    // At each end of the animation: once, or at every loop.
    Signal<>& Complete() { return _complete; }
    // When the entry is replaced, cleared or followed by the next queued one.
    Signal<>& End() { return _end; }
    Signal<const std::string&>& Event() { return _event; }

private:
    friend class AnimationState;

    const SkeletonData::Animation* _animation = nullptr;
    int _track = 0;
    double _trackTime = 0;
    double _mixTime = 0;
    int _completions = 0;
    bool _fresh = true;
    bool _started = false;
    bool _ended = false;
    std::shared_ptr<TrackEntry> _mixingFrom;
    Signal<> _start, _complete, _end;
    Signal<const std::string&> _event;
};

}  // namespace engine
