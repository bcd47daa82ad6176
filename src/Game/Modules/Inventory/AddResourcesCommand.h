#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Framework/Vantor/Commands/VTCommand.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Schemas/GeneratedCode/ResourceChanged.h"

namespace parlor {

class GameMetaModelContainer;

struct AddResourcesCommandParams {
    ResourceCollection Resources;
    ResourceChanged::Source Source = ResourceChanged::Source::NewPlayerGrant;
    std::optional<std::string> SourceId;
    PARLOR_COMMAND_PARAMS(AddResourcesCommandParams, Resources, Source, SourceId)
};

// Adds resource amounts to the inventory, item by item (an amount never drops below 0).
// Refuses without a save.
class AddResourcesCommand final : public GameMetaCommand<AddResourcesCommandParams> {
public:
    static constexpr const char* NoSaveMessage = "No save to add resources to.";

    using GameMetaCommand::GameMetaCommand;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

};

PARLOR_COMMAND_EXTENSIONS(AddResourcesCommand)

}  // namespace parlor
