#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Framework/Vantor/Configs/ConfigOverrideEntry.h"
#include "Framework/Vantor/Configs/ConfigTypeRegistry.h"
#include "Framework/Vantor/Configs/VTConfig.h"
#include "Framework/Vantor/Services/VTService.h"
#include "Utilities/Guid.h"
#include "Vantor/VTAssetReference.h"
#include "engine/async/Task.h"

namespace engine {
class AssetCatalog;
}

namespace parlor {

class ICrashlyticsService;

// Loads every config asset labelled "configs" at start-up and finds configs by GUID, as per-class
// singletons, or all of a class. Remote overrides patch the loaded configs in memory; the local
// override mapping swaps whole configs. Configs are never written back. Errors go to the crash
// reporter and the caller goes on, except for a missing required config (see PreloadConfigs).
class ConfigService final : public VTService<> {
public:
    static constexpr const char* ConfigsLabel = "configs";

    // Knows no config class until the game registers its own in Types().
    ConfigService();
    ~ConfigService() override;

    // Scene data of the boot scene: the catalogue the configs come from, and the configs that
    // serve as per-class singletons.
    void SetAssetCatalog(const engine::AssetCatalog* catalog) { _catalog = catalog; }
    void SetSingletonConfigRefs(std::vector<VTAssetReference> refs) { _singletonConfigRefs = std::move(refs); }
    ConfigTypeRegistry& Types() { return _types; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // Loads every config asset labelled "configs", starting from empty maps. An asset that fails
    // is reported ("PreloadConfigsFailed") and the others still load. The task's result is true
    // only when every asset loaded; it fails with RequiredConfigMissingError when no asset of a
    // required config class loaded.
    engine::Task<bool> PreloadConfigs();
    bool HasLoadedConfigs() const { return !_loadedConfigs.empty(); }
    // One text per asset that did not load in the last PreloadConfigs, naming its file.
    const std::vector<std::string>& LoadErrors() const { return _loadErrors; }

    // Null for the all-zero GUID, silently. Otherwise the config under `id` when it is a T; when
    // there is none, or it is of another class, "InvalidConfigId" is reported and null returned.
    template <class T>
    T* GetConfig(const Guid& id) {
        if (id.IsEmpty()) return nullptr;
        if (T* config = dynamic_cast<T*>(Find(id))) return config;
        ReportInvalidConfigId(id);
        return nullptr;
    }
    // As GetConfig, without a report.
    template <class T>
    bool TryGetConfig(const Guid& id, T*& config) const {
        config = id.IsEmpty() ? nullptr : dynamic_cast<T*>(Find(id));
        return config != nullptr;
    }
    bool HasConfig(const Guid& id) const { return !id.IsEmpty() && Find(id) != nullptr; }

    // The singleton registered for exactly T (not one of a subclass), or null; never reports.
    template <class T>
    T* GetConfigSingleton() const {
        return static_cast<T*>(GetConfigSingleton(typeid(T)));
    }
    VTConfig* GetConfigSingleton(std::type_index type) const;

    // Every loaded config of T or a subclass of T, in load order.
    template <class T>
    std::vector<T*> GetConfigs() const {
        std::vector<T*> configs;
        if (const auto it = _loadedConfigsByType.find(typeid(T)); it != _loadedConfigsByType.end()) {
            for (VTConfig* config : it->second)
                if (T* typed = dynamic_cast<T*>(config)) configs.push_back(typed);
        }
        return configs;
    }

    // The local override mapping, entry by entry: the asset OverrideValue is loaded from the
    // catalogue and installed under OverrideKey's GUID, which becomes its Id. A later entry for
    // the same key wins.
    engine::Task<> ApplyOverrides(const std::vector<ConfigOverrideEntry>& overrideMapping);
    // Patched copies take the places of the loaded configs with their ids (and of the singleton
    // of their class); copies of configs that are not loaded are dropped.
    void ReplaceConfigs(std::vector<std::unique_ptr<VTConfig>> configs);

private:
    VTConfig* Find(const Guid& id) const;
    void ReportInvalidConfigId(const Guid& id);
    void ReportError(const std::string& title, const std::string& message, std::exception_ptr exception = nullptr);

    bool LoadAll();
    // A new config from its asset JSON; throws when the asset is not a readable config.
    std::unique_ptr<VTConfig> CreateConfig(const nlohmann::json& asset, const std::string& file) const;
    std::unique_ptr<VTConfig> LoadConfigAsset(const std::string& address, std::string& failure) const;
    VTConfig* Keep(std::unique_ptr<VTConfig> config);
    void PutLoaded(const Guid& id, VTConfig* config);
    void UpdateSingletonConfigs();
    void UpdateConfigsByType();
    void CheckRequiredConfigs();

    const engine::AssetCatalog* _catalog = nullptr;
    ConfigTypeRegistry _types;
    std::vector<VTAssetReference> _singletonConfigRefs;

    std::vector<std::unique_ptr<VTConfig>> _owned;            // every config made in this run
    std::vector<std::pair<Guid, VTConfig*>> _loadedConfigs;   // by Id, in load order
    std::unordered_map<Guid, std::size_t> _loadedIndex;       // Id -> position in _loadedConfigs
    std::unordered_map<std::type_index, std::vector<VTConfig*>> _loadedConfigsByType;
    std::unordered_map<std::type_index, VTConfig*> _singletonConfigDict;
    std::vector<std::string> _loadErrors;

    ICrashlyticsService* _crashlyticsService = nullptr;
};

}  // namespace parlor
