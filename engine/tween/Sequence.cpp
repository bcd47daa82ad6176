/*
 * Translates chained calls on a sequence handle into edits of the node behind it. Each call looks
 * the node up again and throws if it is dead, works out a time on the timeline, and leaves
 * clamping, ordering and the remaining checks to the node.
 */
#include "engine/tween/Sequence.h"

#include <stdexcept>

#include "engine/tween/SequenceNode.h"

namespace engine {

// The reference stays valid after the local shared_ptr goes, because the manager or a parent
// sequence owns the node.
detail::SequenceNode& Sequence::Timeline() const {
    auto node = Node();
    if (!node) throw std::logic_error("Sequence: it has been killed or was never created");
    return static_cast<detail::SequenceNode&>(*node);
}

namespace {
std::shared_ptr<detail::TweenNode> Required(std::shared_ptr<detail::TweenNode> node) {
    if (!node) throw std::logic_error("Sequence: the tween to add has been killed or was never created");
    return node;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    auto& timeline = Timeline();
    // The current duration is the insertion time: a 2 s tween appended to a 3 s timeline starts at
    // 3 and stretches it to 5.
    timeline.Insert(timeline.duration, Required(tween.Node()));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto& timeline = Timeline();
    timeline.Insert(timeline.LastInsertTime(), Required(tween.Node()));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Timeline().Insert(at, Required(tween.Node()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Timeline().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    Timeline().PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& timeline = Timeline();
    timeline.InsertCallback(timeline.duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    Timeline().InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
