/*
 * Passes a reference's GUID text to the engine's asset loader together with the catalogue given at
 * scene set-up, and turns a missing result into none or the fallback sprite. Init takes the crash
 * reporter from the context; before that, failures go unreported. The typed load in the header
 * awaits the untyped one here, then asks TemplateHas about the component and calls
 * ReportMissingType when it is absent.
 */
#include "Services/AssetReference/AssetReferenceService.h"

#include "Contexts/ContextBase.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Vantor/AbstractVTAssetReferenceExtensions.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"

namespace parlor {

void AssetReferenceService::Init(ContextBase& context) { _crashlyticsService = &context.GetService<ICrashlyticsService>(); }

engine::Task<engine::GameObject*> AssetReferenceService::InstantiateReferenceAsync(VTPrefabReference<> prefabReference,
                                                                                   engine::Vector3 position, float rotation,
                                                                                   engine::GameObject* parent) {
    return engine::AssetLoader::InstantiateAsync(_catalog, prefabReference.ToStringId(), position, rotation, parent);
}

engine::Task<std::optional<Prefab<>>> AssetReferenceService::LoadPrefabReferenceAsync(VTPrefabReference<> prefabReference) {
    std::optional<std::string> key = co_await engine::AssetLoader::LoadTemplateAsync(_catalog, prefabReference.ToStringId());
    if (!key) co_return std::nullopt;
    co_return Prefab<>{*key};
}

engine::Task<std::string> AssetReferenceService::LoadSpriteAsync(VTSpriteReference spriteRef) {
    // Returns before the catalogue is asked, so an invalid reference costs no load.
    if (!AbstractVTAssetReferenceExtensions::IsValid(spriteRef)) co_return _fallbackSprite;
    std::optional<std::string> sprite = co_await engine::AssetLoader::LoadSpriteAsync(_catalog, spriteRef.ToStringId());
    if (!sprite) {
        // The caller receives a key either way, so this report is what tells a failed load from a
        // successful one.
        if (_crashlyticsService) _crashlyticsService->LogError(SpriteLoadFailedTitle, spriteRef.ToString());
        co_return _fallbackSprite;
    }
    co_return *sprite;
}

bool AssetReferenceService::TemplateHas(const std::string& key, bool (*check)(const engine::GameObject&)) const {
    engine::Engine& engine = GetEngine();
    // The check runs on a real instance in the staging scene. That instance is gone when this
    // method returns, so the check must not keep a pointer to it.
    engine::GameObject* probe = engine.Templates().Instantiate(key, engine.Scenes().StagingScene());
    const bool has = check(*probe);
    engine.DestroyImmediate(probe);
    return has;
}

void AssetReferenceService::ReportMissingType(const std::string& typeName, const AbstractVTAssetReference& reference) {
    if (!_crashlyticsService) return;
    _crashlyticsService->LogError(PrefabMissingTypeTitle,
                                  "Loaded Prefab but it is missing type: " + typeName + ". Reference: " + reference.ToString());
}

}  // namespace parlor
