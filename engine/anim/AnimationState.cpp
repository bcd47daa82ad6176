/*
 * Plays animations on numbered tracks and blends them into a skeleton's pose. The set, add and
 * clear calls change a track's current entry and queue; Update then moves current entries forward
 * and hands over to queued ones, and Apply turns the resulting times into a pose without advancing
 * anything. Signals are not emitted on the spot: the steps push notices onto _notices, and Flush
 * delivers them last, when no reference into _tracks is still in use.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Skeleton.h"
#include "engine/core/Console.h"

namespace engine {

namespace {
constexpr double kEpsilon = ClipTime::kEpsilon;
// Entries a single update may pass through on one track (zero-length animations chain).
constexpr int kMaxEntriesPerUpdate = 32;

// Keys must be non-empty and sorted by time. Times outside the range hold the first or last key,
// which also guarantees that upper_bound finds a key with another before it. Keys at 1 and 3
// sampled at 1.5 give t = 0.25.
template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, float time, Value Key::*field) {
    if (time <= keys.front().time) return keys.front().*field;
    if (time >= keys.back().time) return keys.back().*field;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float t = span > 0 ? (time - prev->time) / span : 1;
    return Lerp((*prev).*field, (*next).*field, t);
}
}  // namespace

const std::string& TrackEntry::AnimationName() const {
    static const std::string kEmpty = "<empty>";
    return _animation ? _animation->name : kEmpty;
}

// Track time is not wrapped, and it is negative during a delay, when this returns 0 and the first
// pose shows. With a duration of 2, track time 5 gives 1 if looping, otherwise 2, the held last
// pose.
float TrackEntry::AnimationTime() const {
    if (!_animation || _trackTime <= 0) return 0;
    double d = _animation->duration;
    if (d <= 0) return 0;
    if (!loop) return static_cast<float>(std::min(_trackTime, d));
    double t = std::fmod(_trackTime, d);
    return static_cast<float>(t < 0 ? t + d : t);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {
    if (!_data) throw std::invalid_argument("AnimationState: no data");
}

const SkeletonData::Animation* AnimationState::Find(std::string_view name) const {
    const auto* animation = _data->FindAnimation(name);
    if (!animation) Console::LogError("SkeletonAnimationMissing: \"" + std::string(name) + "\" in \"" + _data->name + "\"");
    return animation;
}

// May grow _tracks, filling a gap with empty tracks. Growth can move them, so a Track reference
// must not be used after Flush, whose listeners may come back here.
AnimationState::Track& AnimationState::GetTrack(int track) {
    if (track < 0) throw std::invalid_argument("AnimationState: negative track index");
    if (static_cast<size_t>(track) >= _tracks.size()) _tracks.resize(static_cast<size_t>(track) + 1);
    return _tracks[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const SkeletonData::Animation* animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->_animation = animation;
    entry->_track = track;
    entry->loop = loop;
    entry->mixDuration = _data->defaultMix;
    return entry;
}

// Queues End at most once per entry. The notice shares ownership, so the entry lives until its
// listeners have run.
void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (entry->_ended) return;
    entry->_ended = true;
    if (entry->_started) _notices.push_back({NoticeKind::End, entry, {}});
}

void AnimationState::DropQueue(Track& track) {
    // Queued entries that never started end without an End signal.
    for (auto& queued : track.queue) queued->_ended = true;
    track.queue.clear();
}

// Queues End for the previous entry before Start for the new one. The previous entry becomes the
// mix source and Update no longer advances it, so its pose stays frozen during the blend.
void AnimationState::Begin(Track& track, std::shared_ptr<TrackEntry> entry, std::shared_ptr<TrackEntry> previous) {
    if (previous) {
        EndEntry(previous);
        previous->_mixingFrom.reset();  // blend from one pose only
        entry->_mixingFrom = std::move(previous);
    }
    entry->_started = true;
    entry->_fresh = true;
    _notices.push_back({NoticeKind::Start, entry, {}});
    track.current = std::move(entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const auto* animation = Find(name);
    if (!animation) return nullptr;
    Track& t = GetTrack(track);
    DropQueue(t);
    auto entry = MakeEntry(track, animation, loop);
    Begin(t, entry, t.current);
    Flush();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    Track& t = GetTrack(track);
    DropQueue(t);
    auto entry = MakeEntry(track, nullptr, false);
    entry->mixDuration = mixDuration;
    Begin(t, entry, t.current);
    Flush();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const auto* animation = Find(name);
    if (!animation) return nullptr;
    Track& t = GetTrack(track);
    auto entry = MakeEntry(track, animation, loop);
    entry->delay = delay;
    if (!t.current || t.current->_ended) {
        // The delay is kept as negative track time: 0.5 starts at -0.5. A negative delay counts as
        // 0 here, as there is no earlier entry to overlap. Start is raised now, not when the delay
        // ends.
        entry->_trackTime = -std::max(0.0f, delay);
        Begin(t, entry, nullptr);
        Flush();
    } else {
        t.queue.push_back(entry);
    }
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    Track& t = GetTrack(track);
    auto entry = MakeEntry(track, nullptr, false);
    entry->mixDuration = mixDuration;
    entry->delay = delay;
    if (!t.current || t.current->_ended) {
        entry->_trackTime = -std::max(0.0f, delay);
        Begin(t, entry, nullptr);
        Flush();
    } else {
        t.queue.push_back(entry);
    }
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return;
    Track& t = _tracks[static_cast<size_t>(track)];
    DropQueue(t);
    if (t.current) EndEntry(t.current);
    t.current.reset();
    Flush();
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < _tracks.size(); ++i) {
        DropQueue(_tracks[i]);
        if (_tracks[i].current) EndEntry(_tracks[i].current);
        _tracks[i].current.reset();
    }
    // Listeners run after the whole loop, so an animation set by one of them is not cleared again
    // by this call.
    Flush();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<size_t>(track)].current;
}

size_t AnimationState::QueuedCount(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return 0;
    return _tracks[static_cast<size_t>(track)].queue.size();
}

// Gives the current entry's track time at which the next one begins. A positive delay counts from
// the entry's start; zero or less counts from its end, or for a loop from the end of the present
// pass. With a duration of 2 at track time 3, delay 0 gives 4 and -0.5 gives 3.5.
double AnimationState::QueueStart(const TrackEntry& entry, const TrackEntry& next) const {
    if (next.delay > 0) return next.delay;
    double d = entry.Duration();
    double end = d;
    if (entry.loop && d > 0) end = (std::floor(std::max(0.0, entry._trackTime) / d + kEpsilon) + 1) * d;
    return std::max(0.0, end + next.delay);
}

void AnimationState::AdvanceEntry(const std::shared_ptr<TrackEntry>& entry, double to) {
    double from = entry->_trackTime;
    entry->_trackTime = to;
    if (to < 0) return;  // still in its delay
    // The flag survives the delay, so the step that reaches time 0 counts as the start: from -0.5
    // to 0.3, the clip advances from 0 to 0.3.
    bool fromStart = entry->_fresh;
    entry->_fresh = false;
    static const std::vector<TimedEvent> kNoEvents;
    const auto& events = entry->_animation ? entry->_animation->events : kNoEvents;
    auto result = ClipTime::Advance(
        events, entry->Duration(), entry->loop, std::max(0.0, from), to, fromStart,
        [&](const std::string& name) { _notices.push_back({NoticeKind::Event, entry, name}); },
        [&] { _notices.push_back({NoticeKind::Complete, entry, {}}); });
    entry->_completions += result.ends;
}

void AnimationState::Update(float dt) {
    double scaled = static_cast<double>(dt) * timeScale;
    for (size_t i = 0; i < _tracks.size(); ++i) {
        Track& track = _tracks[i];
        if (!track.current) continue;
        auto entry = track.current;
        double remaining = scaled * entry->timeScale;
        for (int hop = 0; hop < kMaxEntriesPerUpdate; ++hop) {
            entry->_mixTime += remaining;
            double to = entry->_trackTime + remaining;
            if (!track.queue.empty()) {
                auto next = track.queue.front();
                double startAt = QueueStart(*entry, *next);
                // The current entry first runs up to the handover, so its last events are queued
                // before its End. With a start at 2, track time 1.9, 0.3 remaining and time scale
                // 1, 0.2 is left over, which a next entry at time scale 2 plays as 0.4. The clamp
                // stops a long-passed start from adding more than this update's time.
                if (to >= startAt - kEpsilon) {
                    AdvanceEntry(entry, std::max(entry->_trackTime, startAt));
                    // A start already passed (queued late, or overlapping) begins the next entry now.
                    double leftover = std::clamp(to - startAt, 0.0, remaining);
                    track.queue.pop_front();
                    Begin(track, next, entry);
                    // The leftover of the frame plays on the new entry at its own time scale.
                    remaining = leftover / (entry->timeScale != 0 ? entry->timeScale : 1) * next->timeScale;
                    entry = next;
                    continue;
                }
            }
            AdvanceEntry(entry, to);
            break;
        }
        if (entry->_mixingFrom && entry->_mixTime >= entry->mixDuration) entry->_mixingFrom.reset();
    }
    Flush();
}

// Moves keyed values from what the skeleton already holds towards the sample, so call order
// matters. At alpha 1 they replace earlier tracks' values; unkeyed bones and slots keep theirs.
void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) {
    if (!entry._animation || alpha <= 0) return;
    float time = entry.AnimationTime();
    auto& bones = skeleton.Bones();
    for (const auto& timeline : entry._animation->bones) {
        if (timeline.keys.empty()) continue;
        auto& bone = bones[static_cast<size_t>(timeline.bone)];
        bone.animOffset = Lerp(bone.animOffset, Sample(timeline.keys, time, &SkeletonData::BoneKey::offset), alpha);
        bone.animRotation = Lerp(bone.animRotation, Sample(timeline.keys, time, &SkeletonData::BoneKey::rotation), alpha);
        bone.animScale = Lerp(bone.animScale, Sample(timeline.keys, time, &SkeletonData::BoneKey::scale), alpha);
    }
    auto& slots = skeleton.Slots();
    for (const auto& timeline : entry._animation->slots) {
        if (timeline.keys.empty()) continue;
        auto& slot = slots[static_cast<size_t>(timeline.slot)];
        slot.animAlpha = Lerp(slot.animAlpha, Sample(timeline.keys, time, &SkeletonData::AlphaKey::alpha), alpha);
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Timelines index bones and slots without a bounds check, so the skeleton must be built on the
    // same data object.
    if (&skeleton.Data() != _data.get()) throw std::invalid_argument("AnimationState: skeleton of other data");
    skeleton.ClearAnimationPose();
    for (const Track& track : _tracks) {
        if (!track.current) continue;
        const TrackEntry& entry = *track.current;
        // The source is written first and the entry laid over it. For a rotation cleared to 0,
        // with 40 from the source, 80 from the entry and m = 0.25, the calls give 30, then 42.5.
        if (entry._mixingFrom && entry.mixDuration > 0 && entry._mixTime < entry.mixDuration) {
            float m = static_cast<float>(entry._mixTime / entry.mixDuration);
            ApplyEntry(*entry._mixingFrom, skeleton, 1 - m);
            ApplyEntry(entry, skeleton, m);
        } else {
            ApplyEntry(entry, skeleton, 1);
        }
    }
}

void AnimationState::Flush() {
    // Calls made by listeners return here; the loop already running delivers the notices they
    // added, in order.
    if (_flushing) return;
    _flushing = true;
    for (size_t i = 0; i < _notices.size(); ++i) {
        // Listeners may grow _notices and move its storage, hence the index loop and this copy,
        // which also keeps e alive.
        Notice n = _notices[i];
        TrackEntry& e = *n.entry;
        switch (n.kind) {
            case NoticeKind::Start:
                e._start.Emit();
                _start.Emit(e);
                break;
            case NoticeKind::Complete:
                e._complete.Emit();
                _complete.Emit(e);
                break;
            case NoticeKind::End:
                e._end.Emit();
                _end.Emit(e);
                break;
            case NoticeKind::Event:
                e._event.Emit(n.name);
                _event.Emit(e, n.name);
                break;
        }
    }
    _notices.clear();
    _flushing = false;
}

}  // namespace engine
