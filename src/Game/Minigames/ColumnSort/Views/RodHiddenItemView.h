#pragma once

#include "Game/Minigames/ColumnSort/Views/RodItemSprites.h"
#include "Game/Minigames/ColumnSort/Views/RodItemViewBase.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace parlor::columnsort {

class RodItemView;

// A closed box holding a piece view until the piece comes to the top; then it opens for good.
class RodHiddenItemView : public RodItemViewBase {
public:
    // The inner piece is made under the spawn container, configured like the box and hidden.
    void Init(const Prefab<RodItemView>& itemViewPrefab, const RodItemSprites& sprites);
    void ShowItem(bool isActive);
    // The reveal sound and haptic, the box opens, the inner piece shows and reveals itself.
    void Reveal() override;
    bool IsRevealed() const { return _revealed; }

    void ConfigureLayerOrder(int rowIndex) override;
    void ConfigureLayerOrderForFly() override;
    void SetServices(IHapticsService& hapticsService) override;
    // The inner piece's once it shows, else the box's.
    engine::Animator* ItemAnimator() override;
    engine::EaseFunction GetFlyCurveType(FlyCurveType type) override;
    engine::Animator* BoxAnimator() const { return _animator.Get(); }

    RodItemView* Item() const { return _item.Get(); }

    engine::Ref<engine::SpriteRenderer> mainSpriteBack;
    engine::Ref<engine::SpriteRenderer> mainSpriteFront;
    engine::Ref<engine::GameObject> spawnContainer;

private:
    engine::Ref<RodItemView> _item;
    bool _revealed = false;
};

}  // namespace parlor::columnsort
