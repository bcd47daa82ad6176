/*
 * Lays out a row of bottle widgets and animates them to new places. Setup stores the count,
 * spacing and width as parameters, and the position methods derive each slot from these and the
 * row's current place. The bottle list is filled separately through AddBottleToPlatform, so the
 * parameters need the new count before the bottles are slid apart. Both animations end by calling
 * UpdateOriginalPosition on the bottles' controllers.
 */
#include "Game/Minigames/LiquidSort/Views/LiquidSortPlatformWidget.h"

#include <memory>
#include <utility>

#include "Game/Minigames/LiquidSort/Bottle/BottleController.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace parlor::liquidsort {

void LiquidSortPlatformWidget::Setup(int count, float spacingX, float itemWidth) {
    auto params = std::make_shared<Param>();
    params->Count = count;
    params->SpacingX = spacingX;
    params->ItemWidth = itemWidth;
    SetParams(std::move(params));
}

engine::Task<LiquidSortPlatformWidget*> LiquidSortPlatformWidget::InstantiateSetupAsync(
    Prefab<LiquidSortPlatformWidget> prefab, IPrefabFactoryService& factory, engine::Vector3 globalPosition, engine::GameObject* parent,
    int count, float spacingX, float itemWidth) {
    return factory.InstantiateSetupAsync<LiquidSortPlatformWidget>(
        std::move(prefab), globalPosition, parent,
        [count, spacingX, itemWidth](LiquidSortPlatformWidget& row) { row.Setup(count, spacingX, itemWidth); });
}

float LiquidSortPlatformWidget::GetShiftForItem(int index) const {
    const Param* params = Params().get();
    // Slots lie one width plus one gap apart: with ItemWidth 2.5 and SpacingX 0.5, index 2 gives 2
    // * 3 = 6. Without parameters the shift is 0.
    return params ? static_cast<float>(index) * (params->ItemWidth + params->SpacingX) : 0;
}

engine::Vector3 LiquidSortPlatformWidget::GetPositionForItem(int index) const {
    const engine::Vector3 row = GetTransform().Position();
    // Half the last slot's shift is taken off: three bottles with shifts 0, 3 and 6 stand at -3, 0
    // and 3 from the row. The centring relies on Count(), not on the size of _bottles.
    return {row.x + GetShiftForItem(index) - GetShiftForItem(Count() - 1) / 2, row.y, row.z};
}

void LiquidSortPlatformWidget::AddBottleToPlatform(LiquidSortBottleWidget& bottleWidget) { _bottles.emplace_back(&bottleWidget); }

void LiquidSortPlatformWidget::AnimateForAdditionalBottle() {
    engine::Sequence slide = engine::Tweens::Sequence();
    for (size_t i = 0; i < _bottles.size(); ++i) {
        LiquidSortBottleWidget* bottle = _bottles[i].Get();
        // A bottle that has gone keeps its index, so those after it still slide to their own
        // slots.
        if (!bottle) continue;
        engine::Transform& t = bottle->GetTransform();
        const float x = GetPositionForItem(static_cast<int>(i)).x;
        slide.Join(engine::Tweens::To([&t] { return t.Position().x; },
                                      [&t](float value) {
                                          // Only x is driven; y and z are read afresh at each
                                          // step, so other movement of the bottle is kept.
                                          const engine::Vector3 p = t.Position();
                                          t.SetPosition({value, p.y, p.z});
                                      },
                                      x, AnimationSeconds)
                       .SetEase(engine::Ease::OutBack)
                       .SetLink(bottle->GetGameObject()));
    }
    // Appended after the joined slides, so the controllers don't pick up a position from the
    // middle of the motion.
    slide.AppendCallback([this] { UpdateBottlesOriginalPositions(); });
    slide.SetLink(GetGameObject());
}

void LiquidSortPlatformWidget::AnimateToNewPosition(engine::Vector3 platformPosition) {
    engine::Transform& t = GetTransform();
    // OutBack overshoots before it settles, so the controllers are updated on completion only.
    engine::Tweens::To([&t] { return t.Position(); }, [&t](engine::Vector3 p) { t.SetPosition(p); }, platformPosition, AnimationSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetLink(GetGameObject())
        .OnComplete([this] { UpdateBottlesOriginalPositions(); });
}

void LiquidSortPlatformWidget::UpdateBottlesOriginalPositions() {
    for (const auto& ref : _bottles)
        if (LiquidSortBottleWidget* bottle = ref.Get())
            if (BottleController* controller = bottle->Controller()) controller->UpdateOriginalPosition();
}

}  // namespace parlor::liquidsort
