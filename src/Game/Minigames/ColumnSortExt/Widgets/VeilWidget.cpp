/*
 * Shows or hides the cover of a rod by feeding column sort's veil view. A change of parameters
 * queues a prepare task that finds the cover kind, loads its sprites if there are any and only
 * then initialises the view.
 */
#include "Game/Minigames/ColumnSortExt/Widgets/VeilWidget.h"

#include <memory>

#include "Contexts/ContextBase.h"
#include "Game/Minigames/ColumnSortExt/RodItemConfig.h"
#include "Game/Minigames/ColumnSortExt/Widgets/RodItemSpritesLoader.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor::columnsortext {

void VeilWidget::Setup(float rodSizeOy, const RodModel& rodModel, int sortingOrder) {
    auto params = std::make_shared<VeilWidgetParam>();
    params->RodSizeOy = rodSizeOy;
    params->RodDataModel = rodModel;
    params->SortingOrder = sortingOrder;
    SetParams(std::move(params));
}

void VeilWidget::Init(ContextBase& context) { _configs = context.TryGetService<ConfigService>(); }

void VeilWidget::OnParamsChanged() {
    if (Params()) AddPrepareTask(ShowCover(*Params()));
}

// The parameters are copied into the coroutine, so the rod reference below stays valid while the
// sprites load.
engine::Task<void> VeilWidget::ShowCover(VeilWidgetParam params) {
    const RodModel& rod = params.RodDataModel;
    // The covered test comes first because CoverModel is dereferenced right after it.
    const RodItemConfig* cover = rod.IsCovered() ? RodItemSpritesLoader::Find(rod.CoverModel->UnlockItemConfig, _configs) : nullptr;
    columnsort::RodItemSprites sprites;
    if (cover) sprites = co_await RodItemSpritesLoader::LoadAsync(*cover);
    // An uncovered rod passes null. A covered one always passes sprites, left at their defaults
    // when its kind has no config.
    if (columnsort::VeilView* view = View()) view->Init(params.RodSizeOy, rod.IsCovered() ? &sprites : nullptr, params.SortingOrder);
}

void VeilWidget::EnableVeil(bool isEnabled, bool animated) {
    if (columnsort::VeilView* view = View()) view->EnableVeil(isEnabled, animated);
}

}  // namespace parlor::columnsortext
