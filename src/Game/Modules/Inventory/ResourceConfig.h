#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/Configs/VTConfig.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigReference.h"
#include "Game/Modules/Inventory/ResourceTraitEntry.h"
#include "Vantor/VTSpriteReference.h"

namespace engine {
class SkeletonData;
}

namespace parlor {

class ResourceCategoryConfig;

// The config asset of one kind of resource (coins, stars, lives, a booster, an avatar ...); its
// GUID is the resource's identity in the save. Behaviour comes from its traits, grouping from
// its categories. Remote overrides reach the traits and categories (list deltas), the booster
// texts and the icon references.
class ResourceConfig : public VTConfig {
public:
    using BaseConfig = VTConfig;

    std::vector<ResourceTraitEntry> Traits;
    std::vector<ResourceCategoryConfigReference> Categories;
    std::string BoosterName;
    std::string BoosterDescription;
    std::string BoosterConfirmationDescription;
    VTSpriteReference IconRef;
    VTSpriteReference IconHiResRef;
    VTSpriteReference IconShadowRef;
    // The animated icon of a booster, set in code (skeletons are built in code); not read from
    // the asset.
    std::shared_ptr<const engine::SkeletonData> SkeletonData;

    template <class V>
    void Fields(V& v) {
        v("Traits", Traits);
        v("Categories", Categories);
        v("BoosterName", BoosterName);
        v("BoosterDescription", BoosterDescription);
        v("BoosterConfirmationDescription", BoosterConfirmationDescription);
        v("IconRef", IconRef);
        v("IconHiResRef", IconHiResRef);
        v("IconShadowRef", IconShadowRef);
    }

    // What the player is told the resource is: a booster's name, else the asset's name.
    const std::string& DisplayName() const { return BoosterName.empty() ? Name() : BoosterName; }

    bool IsInCategory(const ResourceCategoryConfig* category) const;
    bool IsInCategory(const SerializableGuid& category) const;

    // The first trait of class T, else null (a second of one class is ignored).
    template <class T>
    const T* GetTrait() const {
        for (const ResourceTraitEntry& entry : Traits)
            if (const T* trait = dynamic_cast<const T*>(entry.Get())) return trait;
        return nullptr;
    }
    template <class T>
    bool HasTrait() const {
        return GetTrait<T>() != nullptr;
    }
    template <class T>
    bool TryGetTrait(const T*& trait) const {
        trait = GetTrait<T>();
        return trait != nullptr;
    }

    void ReadJson(const nlohmann::json& asset) override;
    void ApplyOverrides(const nlohmann::json& element) override;
};

}  // namespace parlor
