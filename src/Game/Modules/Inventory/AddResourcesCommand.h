#pragma once

#include <optional>
#include <string>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Framework/Vantor/Commands/VTInternalCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/Inventory/IResourceChangedResult.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Schemas/GeneratedCode/ResourceChanged.h"

namespace parlor {

class ConfigService;
class InventoryDataProvider;
class LivesDataProvider;

struct AddResourcesCommandParams {
    ResourceCollection Resources;
    ResourceChanged::Source Source = ResourceChanged::Source::NewPlayerGrant;
    std::optional<std::string> SourceId;
    PARLOR_COMMAND_PARAMS(AddResourcesCommandParams, Resources, Source, SourceId)
};

struct AddResourcesCommandResult : VTCommandResult<AddResourcesCommandParams>, IResourceChangedResult {
    ResourceCollection ChangedResources;
    const ResourceCollection& GetChangedResources() const override { return ChangedResources; }
};

// Grants resources. Not every resource is a plain amount: each unit of an endless-life item adds
// its duration of infinite lives, each unit of MinigameLife gives a life back, Stars first pay
// the star-gallery entries they reach and advance the unlock sequence, and a unique resource
// already held is skipped. Refuses, as a whole, an entry whose config is not loaded.
class AddResourcesCommand final
    : public GameMetaCommand<AddResourcesCommandParams, VTCommand<>::Status, AddResourcesCommandResult> {
public:
    static constexpr const char* NoSaveMessage = "No save to add resources to.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    void GrantLives(std::int32_t units);

    ConfigService* _configService = nullptr;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
    LivesDataProvider* _livesDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(AddResourcesCommand)

}  // namespace parlor
