#pragma once

#include <memory>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Minigames/ColumnSort/Views/RodView.h"
#include "Game/Minigames/ColumnSortExt/RodModel.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemPrefabsConfig.h"
#include "Services/PrefabFactoryService/IPrefabFactoryService.h"
#include "engine/core/Signal.h"

namespace parlor {
class ConfigService;
class IHapticsService;
}  // namespace parlor

namespace parlor::columnsortext {

class GlassWidget;
class VeilWidget;

struct RodWidgetParam {
    int RodIndex = 0;
    parlor::columnsortext::RodModel RodModel;
    float Width = 1;
};

// A ColumnSortExt rod: the parameters of the column-sort rod view on the same object, which
// draws the rod, its veil, glass, shadow, hint piece and tap area and runs the moves of its pieces
// (View()). The rod makes its pieces from the ColumnSortExt templates and opens a box when its
// item is unveiled.
class RodWidget : public VTWidget<RodWidgetParam> {
public:
    using Param = RodWidgetParam;

    void Setup(int rodIndex, const RodModel& rodModel, float width);
    static engine::Task<RodWidget*> InstantiateSetupAsync(Prefab<RodWidget> prefab, IPrefabFactoryService& factory,
                                                          engine::Vector3 globalPosition, engine::GameObject* parent,
                                                          int rodIndex, RodModel rodModel, float width);

    // The piece of the model's slot `index`, as a box when it is hidden; false for a slot out of
    // range or without an item.
    engine::Task<bool> CreateItemsAtIndex(RodModel rodModel, int index);

    columnsort::RodView* View() const { return GetGameObject().GetComponent<columnsort::RodView>(); }
    GlassWidget* Glass() const;
    VeilWidget* Veil() const;
    int Index() const { return Params() ? Params()->RodIndex : -1; }
    int Capacity() const { return Params() ? Params()->RodModel.Capacity() : 0; }
    // Raised with the rod when it is tapped.
    engine::Signal<RodWidget&>& OnClicked() { return _onClicked; }

    // Set by the object template.
    std::shared_ptr<const RodItemPrefabsConfig> prefabs = std::make_shared<RodItemPrefabsConfig>();

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override;
    void Dispose() override;

private:
    IHapticsService* _hapticsService = nullptr;
    IPrefabFactoryService* _prefabFactory = nullptr;
    ConfigService* _configs = nullptr;
    engine::Signal<RodWidget&> _onClicked;
    engine::Connection _viewClicked;
};

}  // namespace parlor::columnsortext
