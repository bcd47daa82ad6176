/*
 * Keeps the loaded model containers in a list keyed by storage key and moves them between that
 * list and the store as JSON. A request searches the list first, then reads, repairs or sets aside
 * the stored text, and passes a good container through SetContainer, the one place that adds to
 * the list. Setting and destroying both end in UpdateDependants, so holders fetch again. Init must
 * run first; it also hooks the service to the command service, whose finished chains lead to
 * SaveContainers.
 */
#include "Services/ModelContainerService/ModelContainerService.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include <nlohmann/json.hpp>

#include "Contexts/ContextBase.h"
#include "Framework/Vantor/Commands/CommandCantExecuteException.h"
#include "Framework/Vantor/DataProviders/VTDataProviderCollection.h"
#include "Framework/Vantor/Models/ISaveRoot.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/DateService/IDateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/ModelContainerService/ISaveFreezeCommand.h"
#include "Services/StorageService/IStorageService.h"
#include "Utilities/Logging/ELog.h"
#include "Utilities/Serialization/FieldJson.h"
#include "Utilities/TypeName.h"
#include "engine/storage/SafeText.h"

namespace parlor {

std::string ModelContainerService::StorageKey(std::type_index containerType) {
    // The key comes from the class name, so renaming a container class makes its existing saves
    // unreachable under the new key.
    return KeyPrefix + TypeName(containerType);
}

ModelContainerService::ModelContainerService() { _receivesUpdates = false; }

void ModelContainerService::Init(ContextBase& context) {
    _storageService = &context.GetService<IStorageService>();
    CommandService& commandService = context.GetService<CommandService>();
    _commandService = &commandService;
    _dateService = &context.GetService<IDateService>();
    _dataProviders = &context.GetService<VTDataProviderCollection>();
    _configService = &context.GetService<ConfigService>();
    _crashlyticsService = &context.GetService<ICrashlyticsService>();
    // Comes last, so that a save started by a command chain finds every service pointer already
    // set.
    commandService.SetChainSaver(this);
}

void ModelContainerService::OnDestroy() {
    // The command service may outlive this component while the scene is torn down.
    if (CommandService* commandService = _commandService.Get()) commandService->SetChainSaver(nullptr);
}

void ModelContainerService::RequireInit() const {
    // The storage pointer is the first thing Init sets and serves as the mark that it has run.
    if (!_storageService) throw std::logic_error("ModelContainerService: used before Init");
}

// The iterator goes stale as soon as a container is added or erased. Copy the shared pointer out
// before calling anything that may load or destroy containers.
std::vector<ModelContainerService::Entry>::iterator ModelContainerService::FindLoaded(const std::string& key) {
    return std::find_if(_loadedContainers.begin(), _loadedContainers.end(),
                        [&](const Entry& entry) { return entry.first == key; });
}

std::shared_ptr<VTModelContainer> ModelContainerService::SaveRootContainer() {
    std::optional<std::type_index> root = _containerTypes.SaveRoot();
    // No container class is marked as the save root, so there is nothing to load.
    if (!root) return nullptr;
    return GetContainerOfType(*root, _containerTypes.SaveRootFactory());
}

bool ModelContainerService::IsMetaContainerLoaded() { return SaveRootContainer() != nullptr; }

std::shared_ptr<VTModelContainer> ModelContainerService::GetContainerOfType(std::type_index type, ContainerFactory create) {
    RequireInit();
    const std::string key = StorageKey(type);
    if (auto loaded = FindLoaded(key); loaded != _loadedContainers.end()) {
        // Two classes of one name in different namespaces would share a key.
        if (std::type_index(typeid(*loaded->second)) != type)
            throw std::logic_error("ModelContainerService: " + key + " holds a " + FullTypeName(typeid(*loaded->second)) +
                                   ", not a " + FullTypeName(type));
        return loaded->second;
    }
    const std::string text = _storageService->Get<std::string>(key, "");
    if (text.empty()) return nullptr;
    std::shared_ptr<VTModelContainer> container = Load(key, type, create, text);
    if (!container) return nullptr;
    // A container read before the configs waits for them: it would judge its references
    // against an empty set.
    if (_configService->HasLoadedConfigs())
        container->OnAfterLoad(*_configService);
    else
        _awaitingConfigs.push_back(key);
    // Listed only after OnAfterLoad has run, when configs are there, so the dependants updated by
    // this call fetch a finished container. From here on, requests for the class return this same
    // object.
    SetContainer(container);
    return container;
}

void ModelContainerService::ApplyLoadedConfigs() {
    RequireInit();
    if (!_configService->HasLoadedConfigs()) return;
    // The list is emptied before the loop because the calls below may load or destroy containers.
    // The loop walks its own copy of the keys and looks each one up again.
    const std::vector<std::string> waiting = std::exchange(_awaitingConfigs, {});
    for (const std::string& key : waiting) {
        auto loaded = FindLoaded(key);
        if (loaded == _loadedContainers.end()) continue;  // destroyed meanwhile
        // Holds the container through both calls, even if one of them removes it from the list and
        // makes the iterator stale.
        const std::shared_ptr<VTModelContainer> container = loaded->second;
        container->OnAfterLoad(*_configService);
        UpdateDependants(typeid(*container));
    }
}

std::shared_ptr<VTModelContainer> ModelContainerService::Load(const std::string& key, std::type_index type,
                                                              ContainerFactory create, const std::string& text) {
    // Reasons name places, never content: the parser's own messages quote the text they read.
    std::string failure;
    // Each step below runs only while failure is empty, so the first problem found is the one
    // reported and the later steps are skipped.
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        failure = engine::SafeText::JsonError(e);
    }
    // Text can be valid JSON and still be no container: "[1]" parses, but is refused here as an
    // array.
    if (failure.empty() && !json.is_object()) failure = "the stored JSON is " + FieldJson::KindOf(json) + ", not an object";
    std::shared_ptr<VTModelContainer> container;
    std::vector<std::string> faults;
    if (failure.empty()) {
        // The factory is missing or returns null for a class that is abstract or has no default
        // constructor.
        container = create ? create() : nullptr;
        if (!container) failure = FullTypeName(type) + " cannot be created from the store";
    }
    if (failure.empty()) {
        try {
            // Returned faults mean the container is usable though read in part. An exception means
            // the whole value is given up and goes to KeepUnreadable.
            faults = container->FromJsonKeepingSound(json);
        } catch (const std::exception& e) {
            failure = engine::SafeText::Bounded(e.what());
        }
    }
    if (!failure.empty()) {
        KeepUnreadable(key, text, failure);
        return nullptr;
    }
    if (!faults.empty()) {
        std::string list;
        // Long lists are cut: with a limit of 5 and 7 faults, five are named and the text ends in
        // "; and 2 more".
        for (std::size_t i = 0; i < faults.size() && i < MaxFaultsNamed; ++i) list += (i ? "; " : "") + faults[i];
        if (faults.size() > MaxFaultsNamed) list += "; and " + std::to_string(faults.size() - MaxFaultsNamed) + " more";
        // The original stays beside the corrected container, which replaces it at once so that
        // the next flush writes it even when no chain runs.
        const std::string copyKey = KeepCopy(key, text);
        nlohmann::json corrected;
        container->ToJson(corrected);
        // Replaces the stored text only after KeepCopy has put the original under its own key; the
        // reverse order could lose it.
        _storageService->Set<std::string>(key, corrected.dump());
        _crashlyticsService->LogError(LoadErrorTitle,
                                      engine::SafeText::Bounded(key + " was read in part (" + list + "); kept the original as " +
                                                                copyKey),
                                      nullptr, false);
    }
    return container;
}

// Returns the key that holds the copy. Numbers are tried from 1 up: if copies 1 and 2 exist, a
// text equal to copy 2 returns that key with no write, while a new text goes to 3. An earlier copy
// is therefore never overwritten by a different text.
std::string ModelContainerService::KeepCopy(const std::string& key, const std::string& text) {
    std::string copyKey;
    for (int n = 1;; ++n) {
        copyKey = key + UnreadableKeyInfix + std::to_string(n);
        if (!_storageService->HasKey(copyKey)) break;
        // Kept already, by an earlier start that could not write its corrections.
        if (_storageService->Get<std::string>(copyKey, "") == text) return copyKey;
    }
    _storageService->Set<std::string>(copyKey, text);
    return copyKey;
}

void ModelContainerService::KeepUnreadable(const std::string& key, const std::string& text, const std::string& reason) {
    // Moved, not dropped: the caller starts the container afresh and the next save would
    // otherwise overwrite the only copy.
    const std::string backupKey = KeepCopy(key, text);
    // With the key gone, the next request finds nothing stored, so the same damage is not reported
    // again.
    _storageService->DeleteKey(key);
    _crashlyticsService->LogError(LoadErrorTitle,
                                  engine::SafeText::Bounded(key + " cannot be read (" + reason + "); kept it as " + backupKey +
                                                            " and starting afresh"),
                                  nullptr, false);
}

void ModelContainerService::SetContainer(std::shared_ptr<VTModelContainer> container) {
    RequireInit();
    if (!container) throw std::invalid_argument("ModelContainerService.SetContainer: null container");
    // The run-time class decides the key, whatever pointer type the caller holds, so it matches
    // the key that GetContainerOfType builds for that class.
    const std::type_index type = typeid(*container);
    const std::string key = StorageKey(type);
    if (FindLoaded(key) != _loadedContainers.end())
        throw CommandCantExecuteException("Container with key " + key + " already exists. This should not happen! " +
                                          "Destroy old containers before creating new ones");
    // Must come before UpdateDependants: a dependant asking for this class would otherwise miss
    // the list and go to the store.
    _loadedContainers.emplace_back(key, container);
    if (container->RegisterToContext()) {
        // The locator keeps a bare void pointer and later casts it straight to the registered
        // class, so it needs the address of the whole object, not of its VTModelContainer base.
        // The shared pointer built from it shares ownership with the container.
        void* whole = dynamic_cast<void*>(container.get());
        ServiceLocator::Global().Register(type, std::shared_ptr<void>(container, whole));
    }
    UpdateDependants(type);
}

void ModelContainerService::DestroyContainer(std::type_index containerType) {
    RequireInit();
    const std::string key = StorageKey(containerType);
    // Done before the loaded check, so a class that is stored but not loaded is deleted too. It
    // also keeps the dependants updated below from reading the old value back in.
    _storageService->DeleteKey(key);
    std::erase(_awaitingConfigs, key);
    auto loaded = FindLoaded(key);
    if (loaded == _loadedContainers.end()) return;
    // Keeps the object alive after its list entry is erased, since its class and RegisterToContext
    // are still needed.
    const std::shared_ptr<VTModelContainer> container = std::move(loaded->second);
    _loadedContainers.erase(loaded);
    const std::type_index type = typeid(*container);
    if (container->RegisterToContext()) ServiceLocator::Global().Unregister(type);
    UpdateDependants(type);
}

void ModelContainerService::DestroyAllContainers() {
    for (std::type_index type : _containerTypes.Types()) DestroyContainer(type);
    // Containers of classes nobody registered are dropped too.
    while (!_loadedContainers.empty()) DestroyContainer(typeid(*_loadedContainers.front().second));
}

std::vector<std::shared_ptr<VTModelContainer>> ModelContainerService::GetAllContainers() const {
    std::vector<std::shared_ptr<VTModelContainer>> containers;
    containers.reserve(_loadedContainers.size());
    // The result shares ownership of the containers but is a separate list, so callers may set or
    // destroy containers while walking it.
    for (const auto& [key, container] : _loadedContainers) containers.push_back(container);
    return containers;
}

void ModelContainerService::UpdateDependants(std::type_index containerType) {
    // The reference reads as null once the command service is destroyed, as can happen during
    // scene teardown; the data providers are still updated.
    if (CommandService* commandService = _commandService.Get()) commandService->UpdateCommandContainers(containerType);
    _dataProviders->UpdateContainers();
}

void ModelContainerService::SaveContainers(bool force) {
    RequireInit();
    // This may read the root from the store and add it to the list, so it has to come before the
    // list is copied for writing.
    std::shared_ptr<VTModelContainer> rootContainer = SaveRootContainer();
    if (auto* root = dynamic_cast<ISaveRoot*>(rootContainer.get())) {
        // The stamp is set before the frozen check, so a frozen save still changes it in memory,
        // though nothing is written.
        root->StampSave(VTTimestamp(_dateService->UtcNow()));
        if (root->IsSaveFrozen() && !force) return;
    } else {
        // A missing root is only logged: the other containers are still written, and the freeze
        // cannot apply, as its flag lives in the root.
        ELog::LogError(NoMetaContainerMessage);
    }
    const std::vector<Entry> containers = _loadedContainers;  // ToJson must not see the list change
    for (const auto& [key, container] : containers) {
        // Containers that are not persistent stay in memory only and are left out of the store.
        if (!container->IsPersistent()) continue;
        nlohmann::json json;
        container->ToJson(json);
        // Only hands the text to the storage service; the single Save after the loop puts all
        // containers on disk together.
        _storageService->Set<std::string>(key, json.dump());
    }
    // Written together in one atomic file replacement, so the containers on disk always belong
    // to one chain.
    if (!_storageService->Save())
        _crashlyticsService->LogError(SaveErrorTitle, "The save did not reach the disk; the next save tries again", nullptr, false);
}

void ModelContainerService::SaveAfterChain(const VTCommand<>& outermostCommand) {
    // The cast succeeds only when the outermost command also implements ISaveFreezeCommand. A
    // freeze command nested inside another one does not force the write.
    SaveContainers(dynamic_cast<const ISaveFreezeCommand*>(&outermostCommand) != nullptr);
}

}  // namespace parlor
