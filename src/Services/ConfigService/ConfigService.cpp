/*
 * Turns config assets from the catalogue into VTConfig objects and keeps three lookups over them:
 * by id, by class and per-class singletons. PreloadConfigs fills the id list first and derives the
 * other two from it. ApplyOverrides and ReplaceConfigs swap entries afterwards and bring the
 * derived maps up to date, so they need a finished preload to have something to replace. The
 * objects live in _owned and the lookups hold plain pointers to them, which keeps a swapped-out
 * config alive for code that still points at it.
 */
#include "Services/ConfigService/ConfigService.h"

#include <filesystem>
#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Services/ConfigService/RequiredConfigMissingError.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/TypeName.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ConfigAssetLoader.h"

namespace parlor {

ConfigService::ConfigService() { _receivesUpdates = false; }

ConfigService::~ConfigService() = default;

// Empties the lookups but leaves _owned, the registered types and the singleton refs alone, so
// pointers handed out earlier stay valid and a later preload still knows its classes.
void ConfigService::Init(ContextBase& context) {
    _loadedConfigs.clear();
    _loadedIndex.clear();
    _loadedConfigsByType.clear();
    _singletonConfigDict.clear();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
}

// The loading is done before this returns; the task only carries the outcome. An exception from
// LoadAll, such as RequiredConfigMissingError, is stored in the task instead of reaching the
// caller here.
engine::Task<bool> ConfigService::PreloadConfigs() {
    try {
        return engine::Task<bool>::FromResult(LoadAll());
    } catch (...) {
        return engine::Task<bool>::FromException(std::current_exception());
    }
}

bool ConfigService::LoadAll() {
    _loadedConfigs.clear();
    _loadedIndex.clear();
    _loadedConfigsByType.clear();
    _loadErrors.clear();

    if (!_catalog) {
        ReportError("PreloadLocationsFailed", "Failed to load config locations",
                    std::make_exception_ptr(std::logic_error("ConfigService has no asset catalogue")));
        // With the maps just cleared, the check below throws as soon as one required class is
        // registered; false is returned only when there is none.
        _loadErrors.push_back("no asset catalogue");
        CheckRequiredConfigs();
        return false;
    }

    engine::ConfigAssetLoader loader(*_catalog);
    for (const auto& type : _types.Entries()) {
        loader.RegisterReader(type.name, [this](const nlohmann::json& asset, const std::string& file) {
            auto config = CreateConfig(asset, file);
            // The id is read before the move: as arguments of a single call, the move could be
            // evaluated first and leave config null.
            const Guid id = config->Id();
            PutLoaded(id, Keep(std::move(config)));
        });
    }

    engine::ConfigAssetLoader::Report report;
    try {
        report = loader.LoadByLabel(ConfigsLabel);
    } catch (...) {
        ReportError("PreloadLocationsFailed", "Failed to load config locations", std::current_exception());
        _loadErrors.push_back("no config assets are listed under \"" + std::string(ConfigsLabel) + "\"");
        CheckRequiredConfigs();
        return false;
    }
    // Failed assets do not stop the load; their messages are kept so that the required-config
    // check can quote them as the likely cause.
    for (const auto& error : report.errors) {
        ReportError("PreloadConfigsFailed", "Failed to preload configs: " + error.message);
        _loadErrors.push_back(error.message);
    }

    // Both maps are derived from _loadedConfigs, so they are built after the loader has finished.
    // The required check reads the per-class map and must come last.
    UpdateSingletonConfigs();
    UpdateConfigsByType();
    CheckRequiredConfigs();
    return _loadErrors.empty();
}

// Checks the JSON shape, the class and the id before it creates an object, so a rejected asset
// leaves nothing behind. It does not touch the lookups; the caller decides under which id the
// result is installed.
std::unique_ptr<VTConfig> ConfigService::CreateConfig(const nlohmann::json& asset, const std::string& file) const {
    if (!asset.is_object()) throw std::invalid_argument("a config must be a JSON object");
    const auto type = asset.find("$type");
    if (type == asset.end() || !type->is_string()) throw std::invalid_argument("missing \"$type\"");
    const auto* entry = _types.Find(type->get_ref<const std::string&>());
    if (!entry) throw std::invalid_argument("unknown \"$type\" '" + type->get<std::string>() + "'");
    const auto id = asset.find("$id");
    if (id == asset.end() || !id->is_string() || !engine::ConfigAssetLoader::IsValidId(id->get_ref<const std::string&>()))
        throw std::invalid_argument("missing or invalid \"$id\"");

    auto config = entry->create();
    config->SetGuid(SerializableGuid(id->get_ref<const std::string&>()));
    // The name is the file name without folder and last extension: "shop/offers.json" gives
    // "offers".
    config->SetName(std::filesystem::path(file).stem().string());
    config->ReadJson(asset);
    return config;
}

// Used for overrides, where one bad asset must not stop the rest: problems come back as null with
// the reason in `failure`, including JSON parse errors and the exceptions of CreateConfig.
std::unique_ptr<VTConfig> ConfigService::LoadConfigAsset(const std::string& address, std::string& failure) const {
    const engine::AssetEntry* entry = _catalog ? _catalog->Find(address) : nullptr;
    if (!entry || entry->kind != engine::AssetKind::Config) {
        failure = "the catalogue has no config at address " + address;
        return nullptr;
    }
    const auto text = _catalog->TryReadText(address);
    if (!text) {
        failure = "cannot read " + entry->file;
        return nullptr;
    }
    try {
        return CreateConfig(nlohmann::json::parse(*text), entry->file);
    } catch (const std::exception& e) {
        failure = entry->file + ": " + e.what();
        return nullptr;
    }
}

// Takes ownership and returns the plain pointer the lookups store. Growth of _owned moves only the
// unique_ptrs, not the configs, so earlier pointers stay valid.
VTConfig* ConfigService::Keep(std::unique_ptr<VTConfig> config) {
    _owned.push_back(std::move(config));
    return _owned.back().get();
}

// A known id keeps its position and only the pointer changes, so load order survives an override.
// With ids A, B, C loaded, putting B again rewrites position 1 and the size stays 3; a new id D
// gets position 3.
void ConfigService::PutLoaded(const Guid& id, VTConfig* config) {
    if (const auto it = _loadedIndex.find(id); it != _loadedIndex.end()) {
        _loadedConfigs[it->second].second = config;
        return;
    }
    // The size is taken before the append, which makes it the index the new element will have.
    _loadedIndex.emplace(id, _loadedConfigs.size());
    _loadedConfigs.emplace_back(id, config);
}

VTConfig* ConfigService::Find(const Guid& id) const {
    const auto it = _loadedIndex.find(id);
    return it == _loadedIndex.end() ? nullptr : _loadedConfigs[it->second].second;
}

VTConfig* ConfigService::GetConfigSingleton(std::type_index type) const {
    const auto it = _singletonConfigDict.find(type);
    return it == _singletonConfigDict.end() ? nullptr : it->second;
}

// Must run after a change to _loadedConfigs, because the lists hold pointers to the configs
// themselves and would go on returning the replaced ones.
void ConfigService::UpdateConfigsByType() {
    _loadedConfigsByType.clear();
    for (const auto& [id, config] : _loadedConfigs) {
        const auto* entry = _types.Find(typeid(*config));
        if (!entry) {
            // A class without a registry entry has no known lineage, so it is found under its own
            // exact type only.
            _loadedConfigsByType[typeid(*config)].push_back(config);
            continue;
        }
        // Filing the config under each type of its lineage lets GetConfigs for a base class find
        // it with one map lookup.
        for (const auto& type : entry->lineage) _loadedConfigsByType[type].push_back(config);
    }
}

void ConfigService::UpdateSingletonConfigs() {
    _singletonConfigDict.clear();
    for (const auto& ref : _singletonConfigRefs) {
        // The refs are resolved by id through the loaded list, so a config installed by an
        // override under that id becomes the singleton. An id that is not loaded is reported by
        // GetConfig and skipped.
        VTConfig* config = GetConfig<VTConfig>(ref.Uuid());
        if (!config) continue;
        // try_emplace leaves an existing entry alone: of two refs to configs of the same class the
        // first stays and the second is only reported.
        const auto [it, fresh] = _singletonConfigDict.try_emplace(typeid(*config), config);
        if (!fresh) {
            ReportError("DuplicateSingletonOverride",
                        fmt::format("Duplicate singleton config found for {}.\nExisting: {}\nNew:{}", TypeName(typeid(*config)),
                                    it->second->Name(), config->Name()));
        }
    }
}

// Collects the names of all missing required classes before failing, so one message lists them
// together. A class counts as present when its list in _loadedConfigsByType has at least one
// config, which may be of a derived class.
void ConfigService::CheckRequiredConfigs() {
    std::vector<std::string> missing;
    for (const auto& type : _types.Entries()) {
        if (type.requirement != ConfigTypeRegistry::Requirement::Required) continue;
        const auto it = _loadedConfigsByType.find(type.type);
        if (it == _loadedConfigsByType.end() || it->second.empty()) missing.push_back(type.name);
    }
    if (missing.empty()) return;

    std::string message = "The game cannot start without these configs: " + fmt::format("{}", fmt::join(missing, ", "));
    if (!_loadErrors.empty()) message += "\nConfig load errors:\n" + fmt::format("{}", fmt::join(_loadErrors, "\n"));
    // Reported before the throw, so the problem is on record even if the exception ends the run.
    ReportError("RequiredConfigMissing", message);
    throw RequiredConfigMissingError(message);
}

// Entries are independent: one that fails is reported and skipped. The work is complete when the
// returned task is handed out.
engine::Task<> ConfigService::ApplyOverrides(const std::vector<ConfigOverrideEntry>& overrideMapping) {
    for (const auto& entry : overrideMapping) {
        std::string failure;
        auto replacement = LoadConfigAsset(entry.OverrideValue.ToStringId(), failure);
        if (!replacement) {
            ReportError("NoConfigFound", "Could not find override config for guid: " + entry.OverrideValue.ToStringId(),
                        std::make_exception_ptr(std::runtime_error(failure)));
            continue;
        }
        const Guid key = entry.OverrideKey.Uuid().Value();
        // Only an id that is already loaded can be overridden. Here `replacement` still owns the
        // new config, so skipping the entry destroys it.
        if (!HasConfig(key)) {
            ReportError("NoConfigValueFound", "Could not find value to override for guid: " + entry.OverrideKey.ToStringId());
            continue;
        }
        // Set before installing, so the config is never listed under the key while lacking the
        // override id.
        replacement->RuntimeOverrideId = key;
        PutLoaded(key, Keep(std::move(replacement)));
    }
    // One rebuild after the loop covers all entries; until then both maps still point at the
    // configs from before the overrides.
    UpdateSingletonConfigs();
    UpdateConfigsByType();
    return engine::Task<>::CompletedTask();
}

void ConfigService::ReplaceConfigs(std::vector<std::unique_ptr<VTConfig>> configs) {
    for (auto& config : configs) {
        if (!config) continue;
        const VTConfig& copy = *config;
        // Id and class are read while `config` still owns the object; Keep empties it further
        // down.
        const Guid id = copy.Id();
        const bool loaded = GetConfig<VTConfig>(id) != nullptr;
        const auto singleton = _singletonConfigDict.find(typeid(copy));
        const bool isSingletonClass = singleton != _singletonConfigDict.end();
        if (!loaded && !isSingletonClass) continue;
        VTConfig* kept = Keep(std::move(config));
        if (loaded) PutLoaded(id, kept);
        // Writing through the iterator is valid because neither Keep nor PutLoaded changes
        // _singletonConfigDict.
        if (isSingletonClass) singleton->second = kept;
    }
    // The singletons were updated in place above, so only the per-class lists need rebuilding.
    UpdateConfigsByType();
}

void ConfigService::ReportInvalidConfigId(const Guid& id) {
    ReportError("InvalidConfigId", "Could not load config with id: " + id.ToString('N'));
}

void ConfigService::ReportError(const std::string& title, const std::string& message, std::exception_ptr exception) {
    // Until Init has run there is no reporter, and the message goes to the engine log instead.
    if (_crashlyticsService) {
        _crashlyticsService->LogError(title, message, std::move(exception), false);
        return;
    }
    ELog::LogError("[ConfigService] " + title + ": " + message);
}

}  // namespace parlor
