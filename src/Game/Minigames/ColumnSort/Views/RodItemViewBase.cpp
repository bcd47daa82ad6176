/*
 * Moves pieces between slots and rods and works out their drawing order. A rod first calls
 * Configure, because the order formulas need its sorting order and capacity. Move and FlyToRod
 * each kill the running move, build a linked sequence and hand it to StartMove with a kill step
 * that tidies up if it is interrupted. They return the time until the piece reaches its slot,
 * which the rod uses to time shadows and bounces. Animator calls go through ItemAnimator(), so a
 * subclass can redirect them.
 */
#include "Game/Minigames/ColumnSort/Views/RodItemViewBase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "Game/Minigames/ColumnSort/Audio/ColumnSortAudioPresenter.h"
#include "Game/Minigames/ColumnSort/Views/RodItemAnimation.h"
#include "Services/HapticsService/IHapticsService.h"
#include "Services/LocatorService/ServiceLocatorExtensions.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace parlor::columnsort {

namespace {

constexpr float ItemFrame = 1.0f / 60.0f;

// Reads the position afresh on every step and replaces one axis, so an X and a Y tween can run
// together without undoing each other.
engine::Tween MoveLocalY(engine::Transform& transform, float y, float duration) {
    return engine::Tweens::To([&transform] { return transform.LocalPosition().y; },
                              [&transform](float v) {
                                  engine::Vector3 p = transform.LocalPosition();
                                  transform.SetLocalPosition({p.x, v, p.z});
                              },
                              y, duration);
}

engine::Tween MoveLocalX(engine::Transform& transform, float x, float duration) {
    return engine::Tweens::To([&transform] { return transform.LocalPosition().x; },
                              [&transform](float v) {
                                  engine::Vector3 p = transform.LocalPosition();
                                  transform.SetLocalPosition({v, p.y, p.z});
                              },
                              x, duration);
}

}  // namespace

int RodItemViewBase::GetLayerOrder(int) {
    throw std::logic_error("RodItemViewBase.GetLayerOrder: pieces set their own drawing orders");
}

void RodItemViewBase::Configure(int rodSortingOrder, int capacity) {
    _rodSortingOrder = rodSortingOrder;
    _capacity = capacity;
}

void RodItemViewBase::ConfigureLayerOrder(int rowIndex) {
    for (RendererOrderData& layer : _layersData) {
        engine::Renderer2D* renderer = layer.Renderer.Get();
        if (!renderer) continue;
        int a = layer.Order;
        // With capacity 4, rod order 500 and row 2, offset 5 gives 705 and offset -5 gives 295:
        // the front is drawn over the rod, the back behind it.
        int order = a >= 0 ? a + _rodSortingOrder + ItemSortingOrderPerLayer * rowIndex
                           : a + _rodSortingOrder - ItemSortingOrderPerLayer * (_capacity - rowIndex);
        renderer->SetOrderInLayer(order);
    }
}

void RodItemViewBase::ConfigureLayerOrderForFly() {
    int smallest = 0;
    bool any = false;
    for (const RendererOrderData& layer : _layersData) {
        smallest = any ? std::min(smallest, layer.Order) : layer.Order;
        any = true;
    }
    // Adding the size of the smallest offset keeps negative layers high too. Offsets -5 and 5 on a
    // rod of capacity 4 and order 500 give 1000 and 1010, above the 805 of the top row's front,
    // with their relative order kept.
    for (RendererOrderData& layer : _layersData)
        if (engine::Renderer2D* renderer = layer.Renderer.Get())
            renderer->SetOrderInLayer(std::abs(smallest) + ItemSortingOrderPerLayer * _capacity + _rodSortingOrder + layer.Order +
                                      ItemSortingOrderPerLayer);
}

int RodItemViewBase::GetRowLayerOrder(int rowIndex, bool isFront) const {
    return isFront ? _rodSortingOrder + ItemSortingOrderPerLayer * rowIndex
                   : _rodSortingOrder - ItemSortingOrderPerLayer * (_capacity - rowIndex);
}

float RodItemViewBase::GetMoveDuration(int indexInRodFromTop, int capacity) {
    // A rod of one slot has only its top slot: the distance term would divide by zero.
    if (capacity <= 1) return 7 * ItemFrame;
    // With capacity 4, the top slot takes 7 frames (0.117 s), one below it 0.156 s and the bottom
    // slot 14 frames (0.233 s).
    return static_cast<float>(indexInRodFromTop) * 7 / (static_cast<float>(capacity - 1) * 60) + 7 * ItemFrame;
}

void RodItemViewBase::SetServices(IHapticsService& hapticsService) {
    GameItemViewBase::SetServices(hapticsService);
    // May be null; users of Audio() check for that.
    _audio = ServiceLocatorExtensions::TryGetService<ColumnSortAudioPresenter>(*this);
}

engine::EaseFunction RodItemViewBase::GetFlyCurveType(FlyCurveType) {
    return [](float t) { return t; };
}

void RodItemViewBase::StartMove(engine::Tween animation, std::function<void()> onKill) {
    _moveAnimation = animation;
    _onKill = std::move(onKill);
    // A move that ends normally forgets its kill step, so a later KillMoveAnimation cannot reset a
    // piece at rest.
    animation.OnComplete([this] {
        _moveAnimation = {};
        _onKill = nullptr;
    });
}

void RodItemViewBase::KillMoveAnimation() {
    // The fields are emptied before anything is killed, so a nested call from the kill step finds
    // nothing to do and the step cannot run twice.
    engine::Tween running = _moveAnimation;
    std::function<void()> onKill = std::move(_onKill);
    _moveAnimation = {};
    _onKill = nullptr;
    if (!running.IsActive()) return;
    running.Kill();
    if (onKill) onKill();
}

// The returned time covers the delay and the travel, but not the settle pause that follows a
// lowering, during which IsMoving() still holds.
float RodItemViewBase::Move(float moveToOy, bool isUp, int indexInAnimation, int indexInRodFromTop, int capacity) {
    KillMoveAnimation();
    float moveTime = GetMoveDuration(indexInRodFromTop, capacity);
    // Three frames per place in the run: the third piece, index 2, starts after 0.1 s.
    float delay = indexInAnimation > 0 ? static_cast<float>(indexInAnimation) * 3 * ItemFrame : 0;
    engine::Sequence sequence = engine::Tweens::Sequence();
    sequence.AppendCallback([this, isUp] { RodItemAnimation::Trigger(ItemAnimator(), isUp ? RodItemAnimation::Move : RodItemAnimation::Fly); });
    sequence.Append(MoveLocalY(GetTransform(), moveToOy, moveTime).SetEase(isUp ? engine::Ease::OutQuad : engine::Ease::InCubic));
    if (!isUp) {
        sequence.AppendCallback([this] {
            RodItemAnimation::SetIsFull(ItemAnimator(), false);
            RodItemAnimation::Trigger(ItemAnimator(), RodItemAnimation::FlySettle);
        });
        // Keeps the move alive while the settle plays, so an interruption then still resets the
        // animator.
        sequence.AppendInterval(1.0f / 3.0f);
    }
    if (delay > 0) sequence.PrependInterval(delay);
    sequence.SetLink(GetGameObject());
    // Clears waiting triggers first, then returns to the wobble if lifting or to rest if lowering.
    // The height is left as it is, and the next move starts from there.
    StartMove(sequence, [this, isUp] {
        engine::Animator* animator = ItemAnimator();
        RodItemAnimation::Reset(animator, {RodItemAnimation::Move, RodItemAnimation::Fly, RodItemAnimation::FlySettle});
        RodItemAnimation::SetIsFull(animator, false);
        RodItemAnimation::Trigger(animator, isUp ? RodItemAnimation::ResetToWobble : RodItemAnimation::ResetTrigger);
    });
    return delay + moveTime;
}

float RodItemViewBase::FlyToRod(engine::Vector3 toPos, float toOy, int index, engine::Vector3 oldFlyTo, int itemsCount,
                                int capacity, bool isRodCompleted) {
    KillMoveAnimation();
    engine::Transform& transform = GetTransform();
    engine::Transform* parent = transform.Parent();
    // The tweens write local positions, so both world points are converted to the new parent's
    // space.
    auto local = [parent](engine::Vector3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
    const engine::Vector3 target = local(toPos);
    const engine::Vector3 source = local(oldFlyTo);

    RodItemAnimation::Trigger(ItemAnimator(), RodItemAnimation::Fly);
    float startHeight = transform.Position().y;
    float elapsed = 0;
    engine::Sequence sequence = engine::Tweens::Sequence();
    if (index > 0) {
        // The top piece already waits at the source's fly point; the others climb there first.
        float delay = static_cast<float>(index - 1) * 0.125f;
        if (delay > 0) sequence.AppendInterval(delay);
        // Pieces climb one after another, 0.125 s each: index 1 leaves at once, index 2 waits
        // 0.125 s and reaches the source's fly point at 0.25 s.
        sequence.Append(MoveLocalY(transform, source.y, 0.125f).SetEase(engine::Ease::OutQuad));
        sequence.Join(MoveLocalX(transform, source.x, 0.125f).SetEase(engine::Ease::OutQuad));
        startHeight = oldFlyTo.y;
        elapsed += delay + 0.125f;
    }
    // Raised after the climb, so that a piece still on its way up is not drawn over everything.
    sequence.AppendCallback([this] { ConfigureLayerOrderForFly(); });
    // Compared in world space, with a tolerance of 0.01 so that rounding does not turn a level
    // flight into a rise or fall.
    FlyCurveType curveType = startHeight > toPos.y + 0.01f   ? FlyCurveType::Down
                             : startHeight < toPos.y - 0.01f ? FlyCurveType::Up
                                                             : FlyCurveType::Same;
    // A level flight has almost no height difference for the curve to shape, so it ends 0.5 above
    // the fly point and drops from there.
    float flyHeight = target.y + (curveType == FlyCurveType::Same ? 0.5f : 0.0f);
    sequence.Append(MoveLocalX(transform, target.x, 0.25f).SetEase(engine::Ease::InOutQuad));
    sequence.Join(MoveLocalY(transform, flyHeight, 0.25f).SetEase(GetFlyCurveType(curveType)));
    elapsed += 0.25f;
    sequence.AppendCallback([this, index, itemsCount] {
        // The landing row: as the third piece on the rod, itemsCount 3, it takes row 2. Sound and
        // haptic follow for the first piece of the run alone.
        ConfigureLayerOrder(itemsCount - 1);
        if (index != 0) return;
        if (ColumnSortAudioPresenter* audio = Audio()) audio->PlayDonutMoveContainerSfx();
        if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::GameItemHit);
    });
    // A third piece on a rod of 4 stops one slot below the top, so it drops for 0.156 s.
    float drop = GetMoveDuration(capacity - itemsCount, capacity);
    sequence.Append(MoveLocalY(transform, toOy, drop).SetEase(engine::Ease::Linear));
    elapsed += drop;
    sequence.AppendCallback([this, isRodCompleted] {
        if (isRodCompleted) {
            if (ColumnSortAudioPresenter* audio = Audio()) audio->PlayContainerFullSfx();
            if (_hapticsService) _hapticsService->PlayHaptic(HapticEffect::Complete);
        }
        RodItemAnimation::SetIsFull(ItemAnimator(), isRodCompleted);
        RodItemAnimation::Trigger(ItemAnimator(), RodItemAnimation::FlySettle);
    });
    sequence.SetLink(GetGameObject());
    // Unlike Move's, this kill step also puts the piece into its slot, so a cut flight never
    // leaves it hanging between rods.
    StartMove(sequence, [this, itemsCount, target, toOy] {
        ConfigureLayerOrder(itemsCount - 1);
        engine::Animator* animator = ItemAnimator();
        RodItemAnimation::Reset(animator, {RodItemAnimation::Fly, RodItemAnimation::FlySettle});
        RodItemAnimation::SetIsFull(animator, false);
        RodItemAnimation::Trigger(animator, RodItemAnimation::ResetTrigger);
        GetTransform().SetLocalPosition({target.x, toOy, target.z});
    });
    return elapsed;
}

void RodItemViewBase::OnHitAnimation(int indexInAnimation, float duration, bool isComplete) {
    // Index 0 waits two frames beyond duration and each later index two more. The call is not
    // stored as the move, so KillMoveAnimation does not cancel it.
    float delay = static_cast<float>(indexInAnimation + 1) * 2 * ItemFrame + duration;
    engine::Tweens::DelayedCall(std::max(0.0f, delay), [this, isComplete] {
        RodItemAnimation::Trigger(ItemAnimator(), isComplete ? RodItemAnimation::OnHitComplete : RodItemAnimation::OnHit);
    }).SetLink(GetGameObject());
}

}  // namespace parlor::columnsort
