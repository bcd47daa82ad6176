#pragma once

#include <vector>

#include "Game/Core/Views/GameItemViewBase.h"
#include "Game/Minigames/TableSort/Views/BoardItemTypes.h"
#include "Utilities/Vector2Int.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/input/EventHandlers.h"
#include "engine/tween/Tween.h"

namespace parlor::tablesort {

// A tappable view on the table-sort board (a muffin, a mystery box or a dispenser): its board
// position, its taps and the moments of a muffin's way into the panel. The muffin view does the
// drawing; a box forwards to the muffin it hides; a dispenser ignores what it cannot do.
class TableSortItemViewBase : public GameItemViewBase, public engine::IPointerClickHandler {
public:
    // Layer orders are row × 10 (+ 5 for a box over its muffin).
    static constexpr int RowOrder = 10;
    static constexpr float StepSeconds = 4 / 60.0f;

    int GetLayerOrder(int index) override { return index * RowOrder; }

    Vector2Int Position() const { return _position; }
    virtual void SetPosition(Vector2Int position) { _position = position; }
    bool IsPooled() const { return _isPooled; }
    virtual void SetPooled(bool pooled) { _isPooled = pooled; }
    // Whether a tap reaches the view at all.
    virtual void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const { return _interactable; }
    // A muffin shows its tappable look; a box opens; a dispenser dispenses.
    virtual void MakeActive(bool active) { _active = active; }
    bool IsActive() const { return _active; }

    virtual void ProceedInteraction(InteractionState /*state*/) {}
    // The moves act on the view's own object (a box carries its muffin along).
    // A step of the way out to `world` over 4 frames, linear.
    engine::Tween PlayShift(engine::Vector3 world, DiagonalDirection direction);
    // Sideways above the panel to world x over `duration`, linear.
    engine::Tween PlaySlideAboveTheTray(float x, float duration);
    // Into the panel cell it was parented under: local x and y to 0 over 4 frames, linear.
    engine::Tween PlayJumpIntoCell();
    virtual void PlayMerge(TrayAnimationType /*type*/) {}
    virtual void PlaySlide() {}
    virtual void PlayPassingBy() {}
    virtual void PlayAppear() {}
    // A refused tap: a shake that leans away from the neighbours it has.
    virtual void WrongClick(bool /*hasLeft*/, bool /*hasRight*/) {}
    virtual void StartIdleVariation(int /*option*/, float /*speed*/) {}
    virtual void StopIdleVariation() {}
    virtual std::vector<engine::Color> ParticleColors() const { return {}; }
    virtual engine::Color TrayGlowColor() const { return engine::Color::White(); }
    virtual void DeInit() {}

    void OnPointerClick(engine::PointerEventData& data) override;
    // (board position, view); a pooled view reports (its pool index, 0).
    engine::Signal<Vector2Int, TableSortItemViewBase*>& OnClicked() { return _onClicked; }

protected:
    Vector2Int _position;
    bool _isPooled = false;
    bool _interactable = true;
    bool _active = false;
    engine::Signal<Vector2Int, TableSortItemViewBase*> _onClicked;
};

}  // namespace parlor::tablesort
