#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/TrackEntry.h"

namespace engine {

class Skeleton;

// Plays a skeleton's animations on numbered tracks: each track has a current entry and a queue.
// Later tracks are applied over earlier ones. Start, Complete, End and keyed events are raised on
// the entry and on the state after the update or call that caused them, so listeners may set or
// queue animations. An unknown animation name is logged ("SkeletonAnimationMissing") and yields
// null, leaving the track as it was.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Replaces the track's current entry and drops its queue.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues after the track's last entry; on an empty track it plays at once, after `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Blends the track out to nothing over `mixDuration`.
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    std::shared_ptr<TrackEntry> AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    size_t QueuedCount(int track) const;

    void Update(float dt);
    // Writes the animations' pose into the skeleton (its animation offsets and slot alphas).
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1;

    Signal<TrackEntry&>& Start() { return _start; }
    Signal<TrackEntry&>& Complete() { return _complete; }
    Signal<TrackEntry&>& End() { return _end; }
    Signal<TrackEntry&, const std::string&>& Event() { return _event; }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    enum class NoticeKind { Start, Complete, End, Event };
    struct Notice {
        NoticeKind kind;
        std::shared_ptr<TrackEntry> entry;
        std::string name;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, const SkeletonData::Animation* animation, bool loop);
    const SkeletonData::Animation* Find(std::string_view name) const;
    Track& GetTrack(int track);
    void Begin(Track& track, std::shared_ptr<TrackEntry> entry, std::shared_ptr<TrackEntry> previous);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void DropQueue(Track& track);
    void AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, double to);
    double QueueStart(const TrackEntry& entry, const TrackEntry& next) const;
    static void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha);
    void Flush();

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Track> _tracks;
    std::vector<Notice> _notices;
    bool _flushing = false;
    Signal<TrackEntry&> _start, _complete, _end;
    Signal<TrackEntry&, const std::string&> _event;
};

}  // namespace engine
