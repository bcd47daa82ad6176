#pragma once

#include "Game/Minigames/ClosetSort/Views/ClosetSortConfig.h"
#include "Game/Minigames/ClosetSort/Views/ShelfItemViewBase.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::closetsort {

class GameItemView;

// A box with an item inside. Until it opens, the box takes the fall and the moves and the item
// stays hidden; once open, everything goes to the item.
class HiddenGameItemView : public ShelfItemViewBase {
public:
    int GetLayerOrder(int index) override;
    void ConfigureLayerOrder(int index) override;
    void SetServices(IHapticsService& hapticsService) override;
    // Makes the inner item from its template at the spawn point, with its visuals, hidden.
    bool Init(const Prefab<GameItemView>& itemPrefab, const VisualsCfg& visuals);

    void Select(bool isSelected, bool isMove) override;
    void TriggerMerge(ItemMergeType mergeType) override;
    void PlayParticles() override;
    void WrongClick() override;
    void Reveal(bool isRevealed, float delay, float& duration) override;
    void Swapped() override;
    void Fall() override;
    void StartMove() override;
    void Arrived() override;

    bool IsItemRevealed() const { return _isItemRevealed; }
    GameItemView* Item() const { return _item.Get(); }

    engine::Ref<engine::SpriteRenderer> _mainSprite;
    engine::Ref<engine::GameObject> _spawnContainer;
    float _itemAppearDelay = 0.25f;

private:
    bool _isItemRevealed = false;
    engine::Ref<GameItemView> _item;
};

}  // namespace parlor::closetsort
