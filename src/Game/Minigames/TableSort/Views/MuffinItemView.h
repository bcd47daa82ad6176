#pragma once

#include <string>
#include <utility>

#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace parlor {
class AutomatedInteractionId;
class IBoardItemAudio;
}  // namespace parlor

namespace parlor::tablesort {

// A muffin: cup and top in its kind's colours, its tap area and automation id
// ("TableSortCell" x.y on the board, "TableSortPool" index in the pool, none on its way), and
// the animations of its way to the panel. What moves is its object; the lift, shake, merge and
// idle bob move its visual.
class MuffinItemView : public TableSortItemViewBase {
public:
    static constexpr const char* CellAutomationId = "TableSortCell";
    static constexpr const char* PoolAutomationId = "TableSortPool";
    // How much darker a muffin without a way out is drawn.
    static constexpr float InactiveShade = 0.72f;

    void Init(const ItemDataDto& kind, Vector2Int position);
    // An active muffin (one with a way out) wears its cream and takes taps over a taller area.
    void ConfigureColliderSize(bool active);
    // The scene's item sounds.
    void SetAudioPresenter() override;
    void SetInteractable(bool interactable) override;
    void MakeActive(bool active) override;
    void ConfigureLayerOrder(int index) override;

    void ProceedInteraction(InteractionState state) override;
    void PlayTrayAnimation(TrayAnimationType type) override;
    void PlayTraySlide() override;
    void AnimateOnPassingBy() override;
    void PlayAppear();
    void WrongClick(bool hasLeft, bool hasRight) override;
    void StartIdleVariation(int option, float speed) override;
    void StopIdleVariation() override;
    void DeInit() override;

    const ItemDataDto& Kind() const { return _kind; }
    bool IsIdling() const { return _idle.IsActive(); }
    int IdleOption() const { return _idleOption; }
    InteractionState State() const { return _state; }
    // How many idle variations started, and the sides of the last refused tap's shake.
    int IdleStarts() const { return _idleStarts; }
    std::pair<bool, bool> LastWrongClick() const { return _lastWrongClick; }

    engine::Ref<engine::SpriteRenderer> _top;
    engine::Ref<engine::SpriteRenderer> _cup;
    engine::Ref<engine::Transform> _visual;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<AutomatedInteractionId> _automationId;
    // The tap area's height without and with the cream, and how far up it stands without.
    float _itemSizeOy = 1;
    float _itemOffsetOy = 0.17f;
    float _itemActiveSizeOy = 1.2f;

protected:
    void OnPlaced() override;

private:
    void Recolour();
    void Bounce(float lift, float seconds);

    ItemDataDto _kind;
    IBoardItemAudio* _audio = nullptr;
    InteractionState _state = InteractionState::Start;
    int _idleOption = 0;
    int _idleStarts = 0;
    std::pair<bool, bool> _lastWrongClick{false, false};
    engine::Tween _idle;
    engine::Tween _bounce;
};

}  // namespace parlor::tablesort
