#pragma once

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Views/VTWidget.h"
#include "engine/core/GameObject.h"

namespace parlor {
class ConfigService;
}

namespace parlor::columnsortext {

// What every piece on a ColumnSortExt rod is set up with.
struct RodItemWidgetParamBase {
    // The piece's slot on its rod, its drawing row.
    int RodIndex = 0;
    int RodSortingOrder = 0;
    int Capacity = 0;
};

// A ColumnSortExt piece: the parameters of a column-sort piece view of type TView on the same
// object, which draws it and runs its lift, lower, flight, bounce and reveal animations. A
// refresh gives the view its rod's orders and its row.
template <class TParam, class TView>
class AbstractRodItemWidget : public VTWidget<TParam> {
public:
    TView* ItemView() const { return this->GetGameObject().template GetComponent<TView>(); }

protected:
    void Init(ContextBase& context) override { _configs = context.template TryGetService<ConfigService>(); }

    void OnParamsChanged() override {
        const TParam* params = this->Params().get();
        TView* view = ItemView();
        if (!params || !view) return;
        view->Configure(params->RodSortingOrder, params->Capacity);
        view->ConfigureLayerOrder(params->RodIndex);
        RefreshItem(*params, *view);
    }

    virtual void RefreshItem(const TParam& /*params*/, TView& /*view*/) {}

    ConfigService* Configs() const { return _configs; }

private:
    ConfigService* _configs = nullptr;
};

}  // namespace parlor::columnsortext
