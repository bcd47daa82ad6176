#pragma once

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/ColumnSort/Views/VeilView.h"
#include "Game/Minigames/ColumnSortExt/RodModel.h"
#include "engine/core/GameObject.h"

namespace parlor {
class ConfigService;
}

namespace parlor::columnsortext {

struct VeilWidgetParam {
    float RodSizeOy = 0;
    RodModel RodDataModel;
    int SortingOrder = 0;
};

// The veil over a covered ColumnSortExt rod in its cover kind's preview, drawn and lifted by
// column sort's veil view on the same object. The preview loads before the veil first shows.
class VeilWidget : public VTWidget<VeilWidgetParam> {
public:
    void Setup(float rodSizeOy, const RodModel& rodModel, int sortingOrder);
    void EnableVeil(bool isEnabled, bool animated);
    columnsort::VeilView* View() const { return GetGameObject().GetComponent<columnsort::VeilView>(); }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;

private:
    engine::Task<void> ShowCover(VeilWidgetParam params);

    ConfigService* _configs = nullptr;
};

}  // namespace parlor::columnsortext
