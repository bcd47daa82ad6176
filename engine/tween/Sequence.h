#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

namespace detail {
class SequenceNode;
}

// A tween made of other tweens placed on a timeline (create it with Tweens::Sequence()). Items
// are added before it starts, in the frame it was created; adding later, adding a tween that
// already runs or sits in another sequence, or adding to a dead sequence throws std::logic_error.
// The tweens added now belong to the sequence: they play on its time and loops.
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start time of the last item or interval added.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything already added later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class Tweens;
    using Tween::Tween;
    detail::SequenceNode& Timeline() const;
};

}  // namespace engine
