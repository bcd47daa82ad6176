#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Utilities/TypeName.h"
#include "Vantor/VTPrefabReference.h"
#include "Vantor/VTSpriteReference.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class AssetCatalog;
}  // namespace engine

namespace parlor {

class ICrashlyticsService;

// Turns object-template and sprite references into what the asset catalogue holds under the
// references' GUID text. A sprite that cannot be had gives the fallback sprite, so no screen shows
// an empty image for a broken reference; problems go to the crash reporter as "SpriteLoadFailed",
// "PrefabMissingType". Nothing is cached: every call asks the catalogue again.
class AssetReferenceService final : public VTService<> {
public:
    static constexpr const char* SpriteLoadFailedTitle = "SpriteLoadFailed";
    static constexpr const char* PrefabMissingTypeTitle = "PrefabMissingType";

    AssetReferenceService() { _receivesUpdates = false; }

    // Scene set-up: the catalogue to load from (nothing loads without one) and the sprite key
    // given when a sprite cannot be loaded.
    void SetAssetCatalog(const engine::AssetCatalog* catalog) { _catalog = catalog; }
    void SetFallbackSprite(std::string sprite) { _fallbackSprite = std::move(sprite); }
    const std::string& FallbackSprite() const { return _fallbackSprite; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // A new instance of the referenced template, not initialised with any context (the
    // object-template factory does that on a loaded template); null without such a template.
    engine::Task<engine::GameObject*> InstantiateReferenceAsync(VTPrefabReference<> prefabReference,
                                                                engine::Vector3 position, float rotation,
                                                                engine::GameObject* parent);
    // The template, or none when the catalogue has none.
    engine::Task<std::optional<Prefab<>>> LoadPrefabReferenceAsync(VTPrefabReference<> prefabReference);
    // The template typed by its component TComponent; none (reported as "PrefabMissingType" when
    // the template lacks the component) otherwise.
    template <class TComponent>
    engine::Task<std::optional<Prefab<TComponent>>> LoadPrefabReferenceAsync(VTPrefabReference<TComponent> prefabReference) {
        std::optional<Prefab<>> loaded = co_await LoadPrefabReferenceAsync(VTPrefabReference<>(prefabReference.Uuid()));
        if (!loaded) co_return std::nullopt;
        if (!TemplateHas(loaded->Key,
                         [](const engine::GameObject& root) { return root.GetComponent<TComponent>() != nullptr; })) {
            ReportMissingType(TypeName<TComponent>(), prefabReference);
            co_return std::nullopt;
        }
        co_return Prefab<TComponent>{loaded->Key};
    }
    // The sprite key: the fallback for an invalid reference (unreported) or one that does not
    // load (one "SpriteLoadFailed" report).
    engine::Task<std::string> LoadSpriteAsync(VTSpriteReference spriteRef);

private:
    // Builds the template asleep to look at its root; the probe is destroyed at once.
    bool TemplateHas(const std::string& key, bool (*check)(const engine::GameObject&)) const;
    void ReportMissingType(const std::string& typeName, const AbstractVTAssetReference& reference);

    std::string _fallbackSprite;
    const engine::AssetCatalog* _catalog = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
};

}  // namespace parlor

