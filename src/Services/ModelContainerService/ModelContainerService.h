#pragma once

#include <exception>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Framework/Vantor/Services/VTService.h"
#include "Services/CommandService/ICommandChainSaver.h"
#include "Services/ModelContainerService/IModelContainerService.h"
#include "Services/ModelContainerService/ModelContainerTypeRegistry.h"
#include "engine/core/Ref.h"

namespace parlor {

class CommandService;
class ConfigService;
class ICrashlyticsService;
class IDateService;
class IStorageService;
class VTDataProviderCollection;

// The model containers and the save. A container of class X lives under "Container_X" as compact
// JSON. After every outermost command chain the persistent containers are written into the store
// and it is saved; the game's store writes on its own thread, a frame's saves as one. Level containers are never
// written. While the meta container's IsSaveGameFrozen is set, only a chain whose outermost
// command is an ISaveFreezeCommand writes.
class ModelContainerService final : public VTService<IModelContainerService>, public ICommandChainSaver {
public:
    static constexpr const char* KeyPrefix = "Container_";
    // Unreadable stored text is kept under "<key>.unreadable-<n>", the first free n from 1.
    static constexpr const char* UnreadableKeyInfix = ".unreadable-";
    static constexpr const char* LoadErrorTitle = "ContainerDeserializeError";
    static constexpr const char* SaveErrorTitle = "SaveContainersFailed";
    // How many faults of a partly read container its report names.
    static constexpr std::size_t MaxFaultsNamed = 8;
    static constexpr const char* NoMetaContainerMessage =
        "[ModelContainerService] SaveContainers: no save root container is loaded or stored; saving without a time stamp";

    // "Container_" + the class name without namespaces.
    static std::string StorageKey(std::type_index containerType);

    // Knows no container class until the game registers its own in ContainerTypes().
    ModelContainerService();

    // The classes DestroyAllContainers clears besides the loaded ones, and the save's root.
    ModelContainerTypeRegistry& ContainerTypes() { return _containerTypes; }

    // Resolves the store, the command service (and becomes its chain saver), the game clock,
    // the data providers, the config service and the crash reporter.
    void Init(ContextBase& context) override;
    void Activate() override {}

    bool IsMetaContainerLoaded() override;
    void SetContainer(std::shared_ptr<VTModelContainer> container) override;
    void DestroyContainer(std::type_index containerType) override;
    using IModelContainerService::DestroyContainer;
    void SaveContainers(bool force) override;
    void DestroyAllContainers() override;
    std::vector<std::shared_ptr<VTModelContainer>> GetAllContainers() const override;
    void ApplyLoadedConfigs() override;

    // Forced exactly when the outermost command is an ISaveFreezeCommand.
    void SaveAfterChain(const VTCommand<>& outermostCommand) override;

protected:
    std::shared_ptr<VTModelContainer> GetContainerOfType(std::type_index type, ContainerFactory create) override;
    void OnDestroy() override;

private:
    // The registered save root, loaded or read from the store; null when there is neither.
    std::shared_ptr<VTModelContainer> SaveRootContainer();
    using Entry = std::pair<std::string, std::shared_ptr<VTModelContainer>>;

    std::vector<Entry>::iterator FindLoaded(const std::string& key);
    // Null when the stored text is unreadable, after keeping it aside.
    std::shared_ptr<VTModelContainer> Load(const std::string& key, std::type_index type, ContainerFactory create,
                                           const std::string& text);
    void KeepUnreadable(const std::string& key, const std::string& text, const std::string& reason);
    // Stores `text` under the first free "<key>.unreadable-<n>" unless one holds it already;
    // returns that key.
    std::string KeepCopy(const std::string& key, const std::string& text);
    void UpdateDependants(std::type_index containerType);
    void RequireInit() const;

    ModelContainerTypeRegistry _containerTypes;
    // Insertion order is the order of saving.
    std::vector<Entry> _loadedContainers;
    // Keys of the containers read before the configs were loaded, whose OnAfterLoad waits.
    std::vector<std::string> _awaitingConfigs;
    IStorageService* _storageService = nullptr;
    engine::Ref<CommandService> _commandService;
    IDateService* _dateService = nullptr;
    ConfigService* _configService = nullptr;
    VTDataProviderCollection* _dataProviders = nullptr;
    ICrashlyticsService* _crashlyticsService = nullptr;
};

}  // namespace parlor
