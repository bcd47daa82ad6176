/*
 * Shortcuts that load a sprite or template through an AssetReferenceService and, for pictures,
 * assign the result. Resolve picks the service, Load forwards to it, and both LoadAndAssign
 * overloads share LoadAndAssignTo, differing in the setter they pass. Pictures travel as
 * engine::Ref because they may be destroyed while a load is awaited.
 */
#include "Services/AssetReference/AssetReferencesExtensions.h"

#include <string>
#include <utility>

#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace parlor {

namespace {

// Without a crash reporter in the global locator the report is dropped and the caller carries on.
void ReportInvalidAssign(const VTSpriteReference& reference) {
    if (auto* crashlytics = ServiceLocator::Global().TryGet<ICrashlyticsService>())
        crashlytics->LogError(AssetReferencesExtensions::InvalidSpriteAssignTitle,
                              "Assigning reference to null image. Ref: " + reference.ToString());
}

// The sprite, given to the picture once loaded if the picture is still there; a picture gone
// before the call is reported and the result is the fallback.
template <class TPicture, class TAssign>
engine::Task<std::string> LoadAndAssignTo(VTSpriteReference assetReference, engine::Ref<TPicture> picture,
                                          AssetReferenceService& service, TAssign assign) {
    // Checked before loading, so a missing picture costs one report and no catalogue request.
    if (!picture) {
        ReportInvalidAssign(assetReference);
        co_return service.FallbackSprite();
    }
    std::string sprite = co_await AssetReferencesExtensions::Load(std::move(assetReference), &service);
    // The picture is looked up again after the await, since it may have been destroyed meanwhile.
    // The sprite key is still returned in that case, so a result does not prove that it was
    // assigned.
    if (TPicture* live = picture.Get()) assign(*live, sprite);
    co_return sprite;
}

}  // namespace

// The Ref reads as null once its service is destroyed, so a stale reference takes the same path as
// an omitted one.
AssetReferenceService& AssetReferencesExtensions::Resolve(const engine::Ref<AssetReferenceService>& referenceService) {
    if (AssetReferenceService* service = referenceService.Get()) return *service;
    return ServiceLocator::Global().Get<AssetReferenceService>();
}

engine::Task<std::string> AssetReferencesExtensions::Load(VTSpriteReference assetReference,
                                                          engine::Ref<AssetReferenceService> referenceService) {
    return Resolve(referenceService).LoadSpriteAsync(std::move(assetReference));
}

engine::Task<std::optional<Prefab<>>> AssetReferencesExtensions::Load(VTPrefabReference<> assetReference,
                                                                      engine::Ref<AssetReferenceService> referenceService) {
    return Resolve(referenceService).LoadPrefabReferenceAsync(std::move(assetReference));
}

engine::Task<void> AssetReferencesExtensions::LoadIntoImage(VTSpriteReference assetReference, engine::Ref<engine::Image> image) {
    // No service is passed on, so the global locator's is used; the sprite key is discarded.
    co_await LoadAndAssign(std::move(assetReference), std::move(image));
}

void AssetReferencesExtensions::LoadIntoImageWhenSet(const VTSpriteReference& assetReference, engine::Image* image) {
    // A null image ends here silently, whereas LoadIntoImage would report it as
    // InvalidSpriteAssign.
    if (!image || AbstractVTAssetReference::IsNullEquivalent(&assetReference)) return;
    // Nobody awaits this task. The reference is copied into the by-value parameter, so the
    // caller's own may go away during the load.
    LoadIntoImage(assetReference, image).Forget();
}

engine::Task<std::string> AssetReferencesExtensions::LoadAndAssign(VTSpriteReference assetReference,
                                                                   engine::Ref<engine::Image> image,
                                                                   engine::Ref<AssetReferenceService> referenceService) {
    // The setter captures nothing, so it holds no pointer that could go stale across the await.
    co_return co_await LoadAndAssignTo(std::move(assetReference), std::move(image), Resolve(referenceService),
                                       [](engine::Image& live, const std::string& sprite) { live.SetSprite(sprite); });
}

engine::Task<std::string> AssetReferencesExtensions::LoadAndAssign(VTSpriteReference assetReference,
                                                                   engine::Ref<engine::RawImage> image,
                                                                   engine::Ref<AssetReferenceService> referenceService) {
    co_return co_await LoadAndAssignTo(std::move(assetReference), std::move(image), Resolve(referenceService),
                                       [](engine::RawImage& live, const std::string& sprite) { live.SetTexture(sprite); });
}

}  // namespace parlor
