#pragma once

#include <functional>

#include "Game/Core/Views/GameItemViewBase.h"
#include "Game/Minigames/ColumnSort/Views/FlyCurveType.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace parlor::columnsort {

class ColumnSortAudioPresenter;

// A piece on a rod: its drawing order by row, and the lift, lower, flight and bounce animations
// the rod starts. Heights are in the rod's space; durations in seconds, start delays included.
class RodItemViewBase : public GameItemViewBase {
public:
    static constexpr int ItemSortingOrderPerLayer = 100;

    // Pieces set their own orders; this base order is not used.
    int GetLayerOrder(int index) override;
    // Front parts (offset ≥ 0) of higher rows over lower ones, back parts behind.
    void ConfigureLayerOrder(int rowIndex) override;
    void SetServices(IHapticsService& hapticsService) override;
    virtual engine::Animator* ItemAnimator() { return _animator.Get(); }
    // Nothing for a plain piece.
    virtual void Reveal() {}
    // Above every rod.
    virtual void ConfigureLayerOrderForFly();
    // toPos and oldFlyTo are world points (the target's and the source's fly points), toOy the
    // landing slot's height on the new rod, which is already the piece's parent.
    virtual float FlyToRod(engine::Vector3 toPos, float toOy, int index, engine::Vector3 oldFlyTo, int itemsCount,
                           int capacity, bool isRodCompleted);
    virtual float Move(float moveToOy, bool isUp, int indexInAnimation, int indexInRodFromTop, int capacity);
    virtual void OnHitAnimation(int indexInAnimation, float duration, bool isComplete);
    virtual engine::EaseFunction GetFlyCurveType(FlyCurveType type);

    void Configure(int rodSortingOrder, int capacity);
    int GetRowLayerOrder(int rowIndex, bool isFront) const;
    // d slots below the top slot: the whole rod in 14 frames, the top slot in 7.
    static float GetMoveDuration(int indexInRodFromTop, int capacity);

    // Cuts the running move short: the tween dies and its kill step runs once.
    void KillMoveAnimation();
    bool IsMoving() const { return _moveAnimation.IsActive(); }
    int Capacity() const { return _capacity; }
    int RodSortingOrder() const { return _rodSortingOrder; }

protected:
    void StartMove(engine::Tween animation, std::function<void()> onKill);
    ColumnSortAudioPresenter* Audio() const { return _audio; }

    int _capacity = 0;
    int _rodSortingOrder = 0;
    engine::Tween _moveAnimation;
    std::function<void()> _onKill;

private:
    ColumnSortAudioPresenter* _audio = nullptr;
};

}  // namespace parlor::columnsort
