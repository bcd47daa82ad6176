/*
 * Buys resources in two phases: the check sums the price into the status and asks a deduct command
 * whether it can be paid, then execution runs that deduction and the grant. The status carries the
 * price between them, so ExecuteInternal relies on a check having filled it.
 */
#include "Game/Modules/Inventory/PurchaseResourcesCommand.h"

#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Inventory/CostResourceTrait.h"
#include "Game/Modules/Inventory/DeductResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void PurchaseResourcesCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
}

bool PurchaseResourcesCommand::CanExecuteInternal(const Params& params, Status& status) {
    for (const ResourceData& entry : params.Resources) {
        ResourceConfig* config = nullptr;
        const CostResourceTrait* cost = nullptr;
        // One entry without a config or a cost trait refuses the whole purchase. config may still
        // be null inside this branch, hence the test before its name is used.
        if (!_configService->TryGetConfig(entry.ResourceId(), config) || !config->TryGetTrait(cost)) {
            const std::string name = config && !config->DisplayName().empty() ? config->DisplayName()
                                                                              : std::string(InventoryDataProvider::UnknownResourceName);
            status.ReasonMessage = "Can't buy resource without costs (" + name + ")";
            return false;
        }
        // The entry's amount plays no part: 5 hints priced at 100 coins add 100, and a second such
        // entry brings the sum to 200.
        status.Cost.Add(cost->Costs);
    }
    auto& deduct = DeductResourcesCommandExtensions::GetDeductResourcesCommand(*_commandService, status.Cost, params.Source);
    std::shared_ptr<const DeductResourcesCommand::Status> deductStatus;
    if (deduct.CanExecute(deductStatus, true)) return true;
    // Passes on the deduct command's own reason, so the caller learns why payment was refused.
    status.ReasonMessage = deductStatus->ReasonMessage;
    return false;
}

void PurchaseResourcesCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    // Payment comes first, so the price is taken from what was held before the grant.
    DeductResourcesCommandExtensions::GetDeductResourcesCommand(*_commandService, status.Cost, params.Source).Execute();
    AddResourcesCommandExtensions::GetAddResourcesCommand(*_commandService, params.Resources, params.Source,
                                                          std::optional<std::string>())
        .Execute();
}

}  // namespace parlor
