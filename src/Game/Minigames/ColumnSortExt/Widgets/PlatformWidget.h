#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/ColumnSort/Views/PlatformView.h"
#include "engine/core/GameObject.h"

namespace parlor::columnsortext {

struct PlatformWidgetParam {
    int Count = 0;
};

// The platform ColumnSortExt rods stand on: column sort's platform view on the same object, sized
// for the rod count.
class PlatformWidget : public VTWidget<PlatformWidgetParam> {
public:
    void Setup(int count);
    void ConfigureForItems(int count);
    engine::Vector3 GetPositionForItem(int index) const;
    void SetSortingOrder(int order);
    float SizeX() const;
    float SpacingOffset() const;
    columnsort::PlatformView* View() const { return GetGameObject().GetComponent<columnsort::PlatformView>(); }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;
};

}  // namespace parlor::columnsortext
