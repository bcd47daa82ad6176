#pragma once

#include <vector>

#include "Game/Core/Views/GameItemViewBase.h"
#include "Game/Minigames/Common/BoardItemTypes.h"
#include "Utilities/Vector2Int.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace parlor {

// Base of the tappable item views of the tray games. It turns pointer presses into taps and
// holds, carries the item's board position and match colours, and moves the item into the tray.
// The reactions are empty here; each item view fills in the ones it plays.
class BoardItemViewBase : public GameItemViewBase,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerEnterHandler {
public:
    enum class PointerState { None = 0, Down = 1, Holding = 2, Canceled = 3 };

    static constexpr int RowLayerOffset = 100;
    static constexpr float HoldThreshold = 0.25f;
    // One step of a route: four frames.
    static constexpr float ShiftDuration = 4 / 60.0f;

    BoardItemViewBase() { _receivesUpdates = true; }

    int GetLayerOrder(int row) override { return RowLayerOffset + row * RowLayerOffset; }
    void SetServices(IHapticsService& hapticsService) override;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void Update(float dt) override;

    const std::vector<engine::Color>& ItemMatchParticlesColors() const { return _itemMatchParticlesColors; }
    virtual void SetItemMatchParticlesColors(std::vector<engine::Color> colors) { _itemMatchParticlesColors = std::move(colors); }
    engine::Color ItemMatchTrayColor() const { return _itemMatchTrayColor; }
    virtual void SetItemMatchTrayColor(engine::Color color) { _itemMatchTrayColor = color; }
    // Where the match particles start: the item's world position.
    virtual engine::Vector3 PositionForParticles();

    virtual void SetAudioPresenter() = 0;
    virtual void MakeActive(bool active) = 0;
    virtual void WrongClick(bool /*hasLeft*/, bool /*hasRight*/) {}
    virtual void ProceedInteraction(InteractionState /*state*/) {}
    virtual void PlayTrayAnimation(TrayAnimationType /*type*/) {}
    virtual void AnimateOnPassingBy() {}
    virtual void PlayTraySlide() {}
    virtual void SetInteractable(bool /*on*/) {}
    virtual void DeInit() {}
    virtual void SetParticlesColors(std::vector<engine::Color> colors) { SetItemMatchParticlesColors(std::move(colors)); }
    virtual void StartIdleVariation(int /*option*/, float /*speed*/) {}
    virtual void StopIdleVariation() {}
    // Raises OnClicked with the item's position and itself.
    virtual void HandleClick();
    virtual void HandleStartClickHolding() {}
    virtual void HandleStopClickHolding(bool /*isClicked*/) {}

    void SetPosition(Vector2Int position) { _position = position; }
    Vector2Int Position() const { return _position; }
    engine::Signal<Vector2Int, BoardItemViewBase&>& OnClicked() { return _onClicked; }

    PointerState CurrentPointerState() const { return _pointerState; }
    float HoldTimer() const { return _holdTimer; }
    void SetUsePointerDown(bool on) { _usePointerDown = on; }
    bool IsPooled() const { return _isPooled; }
    void SetPooled(bool pooled) { _isPooled = pooled; }

    // World x to `x` over `duration`, quadratic in and out.
    engine::Tween PlaySlideAboveTheTray(float x, float duration);
    void TryKillMoveAnimation();
    // Into the parent's origin at scale 1, quadratic in and out; replaces a running one.
    engine::Tween PlayMoveToTray(float duration);
    // Into the parent's origin, linear in x and y; not stored.
    engine::Tween PlayJumpToTray(float duration);
    // One step of a route to the world `position`, awaited to its end (or the item's end).
    engine::Task<void> PlayShift(engine::Vector3 position, DiagonalDirection direction);

    static engine::Ease GetEaseForDiagonalDirectionX(DiagonalDirection direction, engine::Ease fallback);
    static engine::Ease GetEaseForDiagonalDirectionY(DiagonalDirection direction, engine::Ease fallback);

protected:
    bool _usePointerDown = false;
    Vector2Int _position;

private:
    std::vector<engine::Color> _itemMatchParticlesColors;
    engine::Color _itemMatchTrayColor;
    engine::Signal<Vector2Int, BoardItemViewBase&> _onClicked;
    engine::Tween _moveToTrayAnimation;
    float _holdTimer = 0;
    PointerState _pointerState = PointerState::None;
    bool _isPooled = false;
};

}  // namespace parlor
