#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/ColumnSort/Views/GlassView.h"
#include "engine/core/GameObject.h"

namespace parlor::columnsortext {

struct GlassWidgetParam {
    float RodSizeOy = 0;
    int SortingOrder = 0;
};

// The glass over a completed ColumnSortExt rod, drawn and animated by column sort's glass view on
// the same object.
class GlassWidget : public VTWidget<GlassWidgetParam> {
public:
    void Setup(float rodSizeOy, int sortingOrder);
    // The animation's length; 0 when it switches at once.
    float Enable(bool isActive, bool isAnimated, float delay);
    columnsort::GlassView* View() const { return GetGameObject().GetComponent<columnsort::GlassView>(); }

protected:
    void Init(ContextBase&) override {}
    void OnParamsChanged() override;
};

}  // namespace parlor::columnsortext
