#pragma once

#include "Game/Minigames/TableSort/Levels/ItemDataDto.h"
#include "Game/Minigames/TableSort/Views/TableSortItemViewBase.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::tablesort {

class MuffinItemView;
class TableSortAudioPresenter;

// A mystery box hiding a muffin. The muffin's view lives inside it, hidden until the box opens
// ("Explode": the box bursts, and `_itemAppearDelay` later the muffin shows, active). A tap
// counts only while the muffin shows, and is reported as the box's. The look and the moments of
// the muffin's way are the muffin's; the moves carry the box.
class HiddenBoardItemView : public TableSortItemViewBase {
public:
    static constexpr const char* ExplodeTrigger = "Explode";

    void Init(const Prefab<MuffinItemView>& itemTemplate, const ItemDataDto& kind, Vector2Int position);
    void SetServices(IHapticsService& hapticsService) override;
    // The box's sound (the muffin resolves its own).
    void SetAudioPresenter() override;
    void SetInteractable(bool interactable) override;
    void MakeActive(bool active) override;
    void ConfigureLayerOrder(int index) override;

    void ProceedInteraction(InteractionState state) override;
    void PlayTrayAnimation(TrayAnimationType type) override;
    void PlayTraySlide() override;
    void AnimateOnPassingBy() override;
    void WrongClick(bool hasLeft, bool hasRight) override;
    void StartIdleVariation(int option, float speed) override;
    void StopIdleVariation() override;
    void DeInit() override;

    MuffinItemView* Item() const { return _item.Get(); }
    bool ShowsItem() const;
    // The last trigger the box was given; empty before any.
    const std::string& LastTrigger() const { return _lastTrigger; }

    engine::Ref<engine::SpriteRenderer> _mainSprite;
    engine::Ref<engine::GameObject> _spawnContainer;
    float _itemAppearDelay = 0.25f;

protected:
    void OnPlaced() override;

private:
    void ShowItem(bool show);

    engine::Ref<MuffinItemView> _item;
    TableSortAudioPresenter* _tableSortAudioPresenter = nullptr;
    engine::Connection _itemClicks;
    engine::Tween _open;
    std::string _lastTrigger;
};

}  // namespace parlor::tablesort
