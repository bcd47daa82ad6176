/*
 * Chooses which objectives the HUD bar shows and loads their icons. Init finds the config and the
 * sprite service; LoadAllObjectives then sorts the container's objectives into shown and missing,
 * drops the missing ones from the level, awaits the sprites and returns objective and sprite
 * pairs.
 */
#include "Game/Minigames/TripleMatch/Views/TRMLevelObjectivesWidget.h"

#include <set>

#include "Game/Minigames/TripleMatch/Configs/TRMConfig.h"
#include "Game/Minigames/TripleMatch/Models/TRMModelContainer.h"
#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/ConfigService/ConfigService.h"
#include "engine/async/Awaitables.h"

namespace parlor::triplematch {

void TRMLevelObjectivesWidget::Setup(TRMModelContainer* modelContainer) {
    auto params = std::make_shared<Param>();
    params->ModelContainer = modelContainer;
    SetParams(std::move(params));
}

void TRMLevelObjectivesWidget::Init(ContextBase& context) {
    LevelObjectivesWidgetBase::Init(context);
    _config = context.TryGetService<TRMConfig>();
    // The config registered in the context wins; the config service is only asked when there is
    // none.
    if (!_config)
        if (auto* configs = context.TryGetService<ConfigService>()) _config = configs->GetConfigSingleton<TRMConfig>();
    _assetReferenceService = context.TryGetService<AssetReferenceService>();
}

engine::Task<TRMLevelObjectivesWidget::ObjectiveIcons> TRMLevelObjectivesWidget::LoadAllObjectives() {
    TRMModelContainer* container = Params() ? Params()->ModelContainer : nullptr;
    if (!container) co_return ObjectiveIcons{};
    std::vector<TRMModelContainer::ObjectivePtr> shown, missing;
    std::vector<engine::Task<std::string>> loads;
    std::set<TRMGameItemType> seen;
    for (const auto& objective : container->Objectives) {
        // A kind counts as seen before its icon is looked up, so later objectives of that kind are
        // skipped whether or not the icon exists.
        if (!objective || !seen.insert(objective->ItemType).second) continue;
        VTSpriteReference icon;
        if (!_config || !_config->TryGetItemUiIconByType(objective->ItemType, icon)) {
            missing.push_back(objective);
            continue;
        }
        shown.push_back(objective);
        // Each shown objective adds exactly one load, if need be a finished one with an empty
        // name, so index i means the same objective in both lists.
        loads.push_back(_assetReferenceService ? _assetReferenceService->LoadSpriteAsync(icon) : engine::Task<std::string>::FromResult(std::string()));
    }
    // Without its icon an objective could never be shown done, so the level goes on without it.
    if (!missing.empty()) container->RemoveObjectives(missing);
    // The container is not touched after this wait, only the local lists and the widget's own
    // field.
    std::vector<std::string> sprites = co_await engine::WhenAll(std::move(loads));
    // The bar's cells point at them; a finished objective leaves the level but not the bar.
    _shown = shown;
    ObjectiveIcons pairs;
    // The pairs carry raw pointers, kept valid by the shared pointers in _shown.
    for (std::size_t i = 0; i < shown.size() && i < sprites.size(); ++i) pairs.emplace_back(shown[i].get(), sprites[i]);
    co_return pairs;
}

}  // namespace parlor::triplematch
