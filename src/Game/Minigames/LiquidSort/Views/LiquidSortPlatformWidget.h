#pragma once

#include <vector>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace parlor::liquidsort {

class LiquidSortBottleWidget;

struct LiquidSortPlatformWidgetParam {
    int Count = 0;
    float SpacingX = 0;
    float ItemWidth = 2.5f;
};

// One platform row: its bottles centred on it, left to right, slid apart when an extra bottle
// joins and carried along when the row moves.
class LiquidSortPlatformWidget : public VTWidget<LiquidSortPlatformWidgetParam> {
public:
    using Param = LiquidSortPlatformWidgetParam;

    static constexpr float AnimationSeconds = 0.25f;

    void Setup(int count, float spacingX, float itemWidth);
    static engine::Task<LiquidSortPlatformWidget*> InstantiateSetupAsync(Prefab<LiquidSortPlatformWidget> prefab,
                                                                         IPrefabFactoryService& factory, engine::Vector3 globalPosition,
                                                                         engine::GameObject* parent, int count, float spacingX,
                                                                         float itemWidth);

    int Count() const { return Params() ? Params()->Count : 0; }
    float GetShiftForItem(int index) const;
    // The row's place plus the item's shift, the row's bottles centred on it.
    engine::Vector3 GetPositionForItem(int index) const;
    void AddBottleToPlatform(LiquidSortBottleWidget& bottleWidget);
    const std::vector<engine::Ref<LiquidSortBottleWidget>>& Bottles() const { return _bottles; }
    void AnimateForAdditionalBottle();
    void AnimateToNewPosition(engine::Vector3 platformPosition);
    void UpdateBottlesOriginalPositions();

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}

private:
    std::vector<engine::Ref<LiquidSortBottleWidget>> _bottles;
};

}  // namespace parlor::liquidsort
