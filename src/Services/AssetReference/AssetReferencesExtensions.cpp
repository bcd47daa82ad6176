#include "Services/AssetReference/AssetReferencesExtensions.h"

#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace parlor {

namespace {

void ReportInvalidAssign(const VTSpriteReference& reference) {
    if (auto* crashlytics = ServiceLocator::Global().TryGet<ICrashlyticsService>())
        crashlytics->LogError(AssetReferencesExtensions::InvalidSpriteAssignTitle,
                              "Assigning reference to null image. Ref: " + reference.ToString());
}

}  // namespace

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
    co_await LoadAndAssign(std::move(assetReference), std::move(image));
}

void AssetReferencesExtensions::LoadIntoImageWhenSet(const VTSpriteReference& assetReference, engine::Image* image) {
    if (!image || AbstractVTAssetReference::IsNullEquivalent(&assetReference)) return;
    LoadIntoImage(assetReference, image).Forget();
}

engine::Task<std::string> AssetReferencesExtensions::LoadAndAssign(VTSpriteReference assetReference,
                                                                   engine::Ref<engine::Image> image,
                                                                   engine::Ref<AssetReferenceService> referenceService) {
    AssetReferenceService& service = Resolve(referenceService);
    if (!image) {
        ReportInvalidAssign(assetReference);
        co_return service.FallbackSprite();
    }
    std::string sprite = co_await Load(assetReference, &service);
    if (engine::Image* live = image.Get()) live->SetSprite(sprite);
    co_return sprite;
}

engine::Task<std::string> AssetReferencesExtensions::LoadAndAssign(VTSpriteReference assetReference,
                                                                   engine::Ref<engine::RawImage> image,
                                                                   engine::Ref<AssetReferenceService> referenceService) {
    AssetReferenceService& service = Resolve(referenceService);
    if (!image) {
        ReportInvalidAssign(assetReference);
        co_return service.FallbackSprite();
    }
    std::string sprite = co_await Load(assetReference, &service);
    if (engine::RawImage* live = image.Get()) live->SetTexture(sprite);
    co_return sprite;
}

}  // namespace parlor
