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
}

namespace parlor::tablesort {

class IBoardItemAudio;

// A muffin: cup and top in its kind's colours, its tap area and automation id
// ("TableSortCell" x.y on the board, "TableSortPool" index in the pool), and every animation of
// its way to the panel. What moves is its object; the lift, shake and idle bob move its visual.
class MuffinItemView : public TableSortItemViewBase {
public:
    static constexpr const char* CellAutomationId = "TableSortCell";
    static constexpr const char* PoolAutomationId = "TableSortPool";
    // How much darker a muffin without a way out is drawn.
    static constexpr float InactiveShade = 0.55f;

    void Init(const ItemDataDto& kind, Vector2Int position);
    void SetServices(IHapticsService& hapticsService) override;
    void SetAudio(IBoardItemAudio* audio) { _audio = audio; }

    void SetPosition(Vector2Int position) override;
    void SetPooled(bool pooled) override;
    void SetInteractable(bool interactable) override;
    void MakeActive(bool active) override;
    void ConfigureLayerOrder(int index) override;

    void ProceedInteraction(InteractionState state) override;
    void PlayMerge(TrayAnimationType type) override;
    void PlaySlide() override;
    void PlayPassingBy() override;
    void PlayAppear() override;
    void WrongClick(bool hasLeft, bool hasRight) override;
    void StartIdleVariation(int option, float speed) override;
    void StopIdleVariation() override;
    std::vector<engine::Color> ParticleColors() const override;
    engine::Color TrayGlowColor() const override;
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

private:
    void UpdateAutomationId();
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
