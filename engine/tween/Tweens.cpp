/*
 * Creates the tweens that callers use: each factory builds a node, registers it with the running
 * engine's manager and returns a handle to it. The Transform shortcuts are getter and setter pairs
 * over To, bound to the transform and its game object. Start values are read when a tween starts,
 * so one placed later in a sequence continues from where the earlier ones left off.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

TweenManager& CurrentManager() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) throw std::logic_error("Tweens: no engine is running");
    return engine->Tweens();
}

template <class T>
std::shared_ptr<detail::TweenNode> MakeTweener(std::function<T()> getter, std::function<void(T)> setter, T end,
                                               float duration) {
    // Checked here so the caller gets the error; an empty function called during the manager's
    // update would only be logged there.
    if (!getter || !setter) throw std::invalid_argument("Tweens::To: getter and setter are required");
    auto node = std::make_shared<detail::Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    // The manager's shared_ptr is what keeps the node alive, since the returned handle holds only
    // a weak one.
    CurrentManager().Add(node);
    return node;
}

Tween BindTo(Tween tween, Transform& transform) {
    // The lambdas of the shortcuts hold the transform by reference. With both bindings the tween
    // is killed once either object dies, before a setter runs again.
    tween.SetTarget(transform).SetLink(transform.GetGameObject());
    return tween;
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Tween(MakeTweener<float>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return Tween(MakeTweener<Vector2>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return Tween(MakeTweener<Vector3>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Tween(MakeTweener<Color>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) throw std::invalid_argument("Tweens::Float: onValue is required");
    // The getter returns a fixed value, so this tween starts at `from` whenever it begins.
    return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto node = std::make_shared<detail::SequenceNode>();
    CurrentManager().Add(node);
    engine::Sequence sequence(node);
    // The callback sits at the very end: a delay of 2 gives a 2 s timeline with the callback at 2.
    // A negative delay counts as 0 and fires on the first update that advances time. No target is
    // set, so a caller whose callback uses an object should bind it with SetLink.
    sequence.AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(ignoreTimeScale);
    return sequence;
}

engine::Sequence Tweens::Sequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    CurrentManager().Add(node);
    return engine::Sequence(node);
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return BindTo(To([&transform] { return transform.LocalPosition(); },
                     [&transform](Vector3 v) { transform.SetLocalPosition(v); }, end, duration),
                  transform);
}

Tween Tweens::ScaleLocal(Transform& transform, Vector3 end, float duration) {
    return BindTo(To([&transform] { return transform.LocalScale(); },
                     [&transform](Vector3 v) { transform.SetLocalScale(v); }, end, duration),
                  transform);
}

Tween Tweens::ScaleLocal(Transform& transform, float end, float duration) {
    return ScaleLocal(transform, Vector3(end, end, end), duration);
}

Tween Tweens::Path(Transform& transform, std::vector<Vector3> waypoints, float duration, int resolution) {
    // The curve starts where the transform stands when the tween starts, not when it is made.
    auto path = std::make_shared<std::optional<CatmullRomPath>>();
    // Shared pointers let copies of the setter use one path, and let its const call operator fill
    // that path in.
    auto points = std::make_shared<std::vector<Vector3>>(std::move(waypoints));
    // What is tweened is the fraction of the length travelled, so the ease shapes the speed along
    // the curve; the default OutQuad slows towards the end, and Linear gives an even speed.
    return BindTo(To([] { return 0.0f; },
                     [&transform, path, points, resolution](float fraction) {
                         // Built on the first value set and then kept, so later loops and rewinds
                         // follow the same curve although the transform has moved.
                         if (!*path) {
                             // Three waypoints make four points and three segments. With no
                             // waypoints only the current position remains, and the transform
                             // stays there.
                             std::vector<Vector3> all{transform.Position()};
                             all.insert(all.end(), points->begin(), points->end());
                             path->emplace(std::move(all), resolution);
                         }
                         transform.SetPosition((*path)->PointAt(fraction));
                     },
                     1.0f, duration),
                  transform);
}

Tween Tweens::RotateLocal(Transform& transform, float degrees, float duration) {
    // The angle is tweened as a plain number: from 350 to 10 it runs down through 180 instead of
    // taking the short way round.
    return BindTo(To([&transform] { return transform.LocalRotation(); },
                     [&transform](float v) { transform.SetLocalRotation(v); }, degrees, duration),
                  transform);
}

int Tweens::KillTweensOf(const Object& target, bool complete) {
    // Without a running engine this throws, as the factories do, rather than returning 0.
    return CurrentManager().KillTweensOf(target, complete);
}

}  // namespace engine
