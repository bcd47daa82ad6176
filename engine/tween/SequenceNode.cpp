/*
 * Plays a timeline by moving a head across a sorted list of items. The base node turns elapsed
 * time into a loop and a position; ApplyLoop eases and mirrors that position, and MoveHead then
 * visits the items, sending each child tween to its own local time and firing the callbacks it
 * crosses. Between plays EnterLoop silently resets the items. Editing is confined to the time
 * before the first movement, so the list cannot change under a running pass.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>
#include <stdexcept>

namespace engine::detail {

void SequenceNode::CheckEditable() const {
    if (killed) throw std::logic_error("Sequence: it has been killed");
    // A sequence still in its delay has not started, but its time has moved, so both are tested.
    if (started || time > 0) throw std::logic_error("Sequence: items can only be added before it starts");
    if (parent) throw std::logic_error("Sequence: a nested sequence can no longer change");
}

void SequenceNode::Place(Item item) {
    // upper_bound lands after items with an equal time, which keeps ties in the order they were
    // added.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.at,
                               [](double t, const Item& i) { return t < i.at; });
    _lastAt = item.at;
    _items.insert(at, std::move(item));
}

void SequenceNode::Insert(double at, std::shared_ptr<TweenNode> tween) {
    CheckEditable();
    if (!tween) throw std::invalid_argument("Sequence: null tween");
    if (tween.get() == this) throw std::logic_error("Sequence: cannot contain itself");
    if (tween->parent) throw std::logic_error("Sequence: the tween is already in a sequence");
    if (tween->killed) throw std::logic_error("Sequence: the tween has been killed");
    if (tween->started || tween->time > 0) throw std::logic_error("Sequence: the tween is already running");
    at = std::max(at, 0.0);
    // Must come before FullDuration: a node with a parent counts as finite, so an endless tween
    // adds one play here instead of an infinite duration.
    tween->parent = this;
    duration = std::max(duration, at + tween->FullDuration());
    Place(Item{at, std::move(tween), {}, false});
}

void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    CheckEditable();
    at = std::max(at, 0.0);
    duration = std::max(duration, at);
    Place(Item{at, nullptr, std::move(callback), false});
}

void SequenceNode::AppendInterval(double seconds) {
    CheckEditable();
    // A Join after an interval starts together with the gap: on a 3 s timeline, a 2 s interval
    // leaves _lastAt at 3 and the duration at 5.
    _lastAt = duration;
    duration += std::max(seconds, 0.0);
}

void SequenceNode::PrependInterval(double seconds) {
    CheckEditable();
    seconds = std::max(seconds, 0.0);
    // Equal shifts keep the list sorted, so nothing has to be placed again.
    for (auto& item : _items) item.at += seconds;
    duration += seconds;
    _lastAt += seconds;
}

void SequenceNode::ForEachChild(const std::function<void(TweenNode&)>& visit) {
    for (auto& item : _items)
        if (item.tween) visit(*item.tween);
}

void SequenceNode::ApplyLoop(double pos, int loopIndex, bool silent) {
    double local = pos;
    if (duration <= 0) {
        local = 0;
    } else if (customEase || ease != Ease::Linear) {
        // The ease bends the time of the whole timeline. Clamping keeps curves that overshoot,
        // such as Back, inside it.
        local = duration * std::clamp(EaseAt(static_cast<float>(pos / duration)), 0.0f, 1.0f);
    }
    // Odd yoyo plays are mirrored after easing: with a duration of 4, position 1 becomes 3.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) local = duration - local;
    MoveHead(local, silent);
}

void SequenceNode::EnterLoop(bool forward) {
    if (loopType == LoopType::Yoyo) return;  // the next play runs back from where this one ended
    // Restart: put every item back before the start (or past the end) without running callbacks.
    if (forward) {
        // -1 rather than 0, because a callback at time 0 clears its passed flag only when the head
        // goes below it; at 0 it would stay set and not fire in the next play.
        MoveHead(-1, true);
        _head = 0;
    } else {
        MoveHead(duration + 1, true);
        _head = duration;
    }
}

void SequenceNode::MoveHead(double to, bool silent) {
    double from = _head;
    // Only the stored head is clamped. Visit gets the raw target, so the -1 and duration + 1 of
    // EnterLoop really lie outside every item.
    _head = std::clamp(to, 0.0, duration);
    bool forward = to >= from;
    // The item list is fixed once started; a callback may still kill this sequence (Visit stops).
    if (forward) {
        for (size_t i = 0; i < _items.size(); ++i)
            if (!Visit(_items[i], from, to, silent)) return;
    } else {
        for (size_t i = _items.size(); i-- > 0;)
            if (!Visit(_items[i], from, to, silent)) return;
    }
}

bool SequenceNode::Visit(Item& item, double from, double to, bool silent) {
    bool forward = to >= from;
    if (Halted()) return false;
    if (!item.tween) {
        // Fires once per pass: a yoyo turning exactly on a callback does not fire it twice.
        bool fire = false;
        if (forward) {
            fire = !item.passed && to >= item.at;
            if (fire) item.passed = true;
        } else {
            // A callback at 2 fires going from 2.5 to 1.5, but not from 2 to 1.5, since the
            // forward move that ended on 2 already fired it.
            fire = item.passed && from > item.at && to <= item.at;
            if (to < item.at) item.passed = false;
        }
        if (fire && !silent) Invoke(item.callback);
        return true;
    }
    TweenNode& child = *item.tween;
    if (child.killed) return true;
    if (child.TargetDead()) {
        // Only this child ends; returning true lets the rest of the timeline play on.
        child.Kill(false);
        return true;
    }
    double childTime = std::clamp(to - item.at, 0.0, child.FullDuration());
    // A child whose time is unchanged is left alone, so a finished tween does not overwrite a
    // later one on the same property. The second test starts a child that is due at local time 0,
    // where the times already match.
    if (childTime != child.time || (to >= item.at && !child.started)) child.Goto(childTime, silent);
    return true;
}

}  // namespace engine::detail
