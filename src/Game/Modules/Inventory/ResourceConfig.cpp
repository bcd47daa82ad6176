/*
 * Decides category membership by comparing GUIDs alone, so the category configs themselves are not
 * looked up. Reading and overriding go to shared helpers that receive the concrete type.
 */
#include "Game/Modules/Inventory/ResourceConfig.h"

#include "Framework/Vantor/Configs/ConfigOverrides.h"
#include "Framework/Vantor/Configs/VTConfigJson.h"
#include "Game/Modules/Inventory/ResourceCategoryConfig.h"

namespace parlor {

bool ResourceConfig::IsInCategory(const SerializableGuid& category) const {
    // Without this test an empty GUID would match a category reference that was left unset.
    if (category.IsEmpty()) return false;
    for (const ResourceCategoryConfigReference& reference : Categories)
        if (reference.Uuid() == category) return true;
    return false;
}

bool ResourceConfig::IsInCategory(const ResourceCategoryConfig* category) const {
    return category && IsInCategory(SerializableGuid(category->Id()));
}

void ResourceConfig::ReadJson(const nlohmann::json& asset) { VTConfigJson::Read(*this, asset); }

void ResourceConfig::ApplyOverrides(const nlohmann::json& element) { ConfigOverrides::Apply(*this, element); }

}  // namespace parlor
