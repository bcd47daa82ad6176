#pragma once

#include "Framework/Vantor/Helper/LayeredWidget.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace parlor::liquidsort {

struct LiquidSortStopperWidgetParam {
    int SortingOrder = 0;
};

// The cork of a completed bottle. The bottle hides it whenever it is set up; its "Filled" state
// shows it (LiquidSortBottleStateView).
class LiquidSortStopperWidget : public LayeredWidget<LiquidSortStopperWidgetParam> {
public:
    using Param = LiquidSortStopperWidgetParam;

    void Setup(int sortingOrder);
    static engine::Task<LiquidSortStopperWidget*> InstantiateSetupAsync(Prefab<LiquidSortStopperWidget> prefab,
                                                                        IPrefabFactoryService& factory, engine::Vector3 globalPosition,
                                                                        engine::GameObject* parent, int sortingOrder);

    int GetLayerOrder(int) override { return Params() ? Params()->SortingOrder : 0; }
    void Enable(bool isActive) { GetGameObject().SetActive(isActive); }
    bool IsShown() const { return GetGameObject().ActiveSelf(); }

    // Set by the object template.
    engine::Ref<engine::SpriteRenderer> _stopperTopPart;
    engine::Ref<engine::SpriteRenderer> _stopperBottomPart;

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override {}
};

}  // namespace parlor::liquidsort
