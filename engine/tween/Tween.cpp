/*
 * Implements the handle through which callers configure and control a tween. Each call locks the
 * weak pointer and treats a killed node like a missing one, so a stale handle does nothing or
 * returns a neutral value. Setters only store into the node, which reads those fields as it plays.
 */
#include "engine/tween/Tween.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceNode.h"

namespace engine {
namespace {

// The parent added this tween's full length to its own duration on insertion, so a later change of
// delay or loops would no longer fit the timeline.
void CheckTimingEditable(const detail::TweenNode& node) {
    if (node.parent) throw std::logic_error("Tween: timing of a tween inside a sequence is fixed once added");
}

}  // namespace

std::shared_ptr<detail::TweenNode> Tween::Node() const {
    auto node = _node.lock();
    // A killed node can stay in the manager's list until it is compacted, so a successful lock
    // does not prove that the tween is alive.
    return node && !node->killed ? node : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto n = Node()) {
        CheckTimingEditable(*n);
        n->delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto n = Node()) {
        CheckTimingEditable(*n);
        // -3 becomes -1 (endless), 0 becomes 1, and 4 stays 4.
        n->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto n = Node()) {
        n->ease = ease;
        // EaseAt prefers a custom curve, so one left in place would hide the named ease.
        n->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    // An empty function brings the named ease back.
    if (auto n = Node()) n->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (auto n = Node()) n->unscaled = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto n = Node()) {
        n->target = &target;
        // The pointer serves to match by address in IsTargetOf; the shared token is what
        // TargetDead reads, and it can still be read after the object is gone.
        n->targetLife = target.Life();
    }
    return *this;
}

Tween& Tween::SetLink(const GameObject& owner) {
    if (auto n = Node()) {
        n->link = &owner;
        n->linkLife = owner.Life();
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto n = Node()) n->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto n = Node()) n->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto n = Node()) n->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto n = Node()) n->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto n = Node()) n->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    // The local shared_ptr keeps the node alive while its callbacks run.
    if (auto n = Node()) n->Kill(complete);
}

void Tween::Pause() {
    if (auto n = Node()) n->playing = false;
}

void Tween::Play() {
    if (auto n = Node()) n->playing = true;
}

bool Tween::IsActive() const { return Node() != nullptr; }

bool Tween::IsPlaying() const {
    auto n = Node();
    if (!n || n->Halted()) return false;
    // A nested tween plays only if every sequence above it does. One still waiting in its delay
    // also counts as playing.
    for (const detail::TweenNode* p = n.get(); p; p = p->parent)
        if (!p->playing) return false;
    return true;
}

float Tween::Duration(bool includeLoops) const {
    auto n = Node();
    if (!n) return 0;
    // With a delay of 1, a 2 s play and 3 loops this gives 7, or 2 without loops.
    return static_cast<float>(includeLoops ? n->FullDuration() : n->duration);
}

float Tween::Elapsed() const {
    auto n = Node();
    return n ? static_cast<float>(n->time) : 0.0f;
}

Task<void> Tween::AwaitCompletion() const {
    auto n = Node();
    return n ? n->CompletionTask() : Task<void>::CompletedTask();
}

}  // namespace engine
