#pragma once

#include <optional>
#include <string>

#include "Services/AssetReference/AssetReferenceService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VTPrefabReference.h"
#include "Vantor/VTSpriteReference.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace parlor {

// Loading shortcuts on the references. Without a service, or with one that no longer exists, the
// global locator's AssetReferenceService is used.
class AssetReferencesExtensions {
public:
    static engine::Task<std::string> Load(VTSpriteReference assetReference,
                                          engine::Ref<AssetReferenceService> referenceService = nullptr);
    static engine::Task<std::optional<Prefab<>>> Load(VTPrefabReference<> assetReference,
                                                      engine::Ref<AssetReferenceService> referenceService = nullptr);
    template <class TComponent>
    static engine::Task<std::optional<Prefab<TComponent>>> Load(VTPrefabReference<TComponent> assetReference,
                                                                engine::Ref<AssetReferenceService> referenceService = nullptr) {
        return Resolve(referenceService).LoadPrefabReferenceAsync<TComponent>(std::move(assetReference));
    }

    // Loads the sprite and makes it the image's sprite (a raw image's texture); yields the sprite.
    // An image that does not exist is reported ("InvalidSpriteAssign") and gets nothing; one
    // destroyed during the load is skipped.
    static engine::Task<std::string> LoadAndAssign(VTSpriteReference assetReference, engine::Ref<engine::Image> image,
                                                   engine::Ref<AssetReferenceService> referenceService = nullptr);
    static engine::Task<std::string> LoadAndAssign(VTSpriteReference assetReference, engine::Ref<engine::RawImage> image,
                                                   engine::Ref<AssetReferenceService> referenceService = nullptr);

    // The same as a task a view's preparation can wait for.
    static engine::Task<void> LoadIntoImage(VTSpriteReference assetReference, engine::Ref<engine::Image> image);
    // Starts LoadIntoImage only for a reference that names a sprite, so an image whose config
    // leaves its picture out keeps the template's.
    static void LoadIntoImageWhenSet(const VTSpriteReference& assetReference, engine::Image* image);

    static constexpr const char* InvalidSpriteAssignTitle = "InvalidSpriteAssign";

private:
    static AssetReferenceService& Resolve(const engine::Ref<AssetReferenceService>& referenceService);
};

}  // namespace parlor
