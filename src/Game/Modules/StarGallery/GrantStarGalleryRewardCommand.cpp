#include "Game/Modules/StarGallery/GrantStarGalleryRewardCommand.h"

#include <stdexcept>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/StarGallery/StarGalleryDataProvider.h"
#include "Game/Modules/StarGallery/StarGallerySectionConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

namespace {
// Rewards being paid: a reward of Stars must not pay the same entries again (it would recurse
// for ever), so while they are paid the gallery grants nothing more.
int g_payingRewards = 0;
}  // namespace

void GrantStarGalleryRewardCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
    _starGalleryDataProvider = &context.GetService<StarGalleryDataProvider>();
}

bool GrantStarGalleryRewardCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (g_payingRewards > 0) {
        status.ReasonMessage = NoRewardsMessage;
        return false;
    }
    const StartGameConfig* start = _configService->GetConfigSingleton<StartGameConfig>();
    if (!start || !start->GrantStarGalleryRewards) {
        status.ReasonMessage = DisabledMessage;
        return false;
    }
    const std::int64_t owned = _starGalleryDataProvider->GetStarCount();
    const std::int64_t total = owned + params.StarResource.Amount;
    for (const auto& [minigame, section] : _starGalleryDataProvider->GetSections()) {
        // A section that names no config is a broken asset; the check fails and is logged.
        if (!section) throw std::runtime_error("A star-gallery section reference names no loaded config");
        for (const StarGallerySectionEntry& entry : section->Entries) {
            if (owned >= entry.RequiredStarAmount) continue;
            if (total < entry.RequiredStarAmount) break;
            status.Rewards.push_back(entry);
        }
    }
    if (!status.Rewards.empty()) return true;
    status.ReasonMessage = NoRewardsMessage;
    return false;
}

void GrantStarGalleryRewardCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    struct Paying {
        Paying() { ++g_payingRewards; }
        ~Paying() { --g_payingRewards; }
    } paying;
    for (const StarGallerySectionEntry& entry : status.Rewards)
        ExecuteIfAllowedNow(AddResourcesCommandExtensions::GetAddResourcesCommand(
            *_commandService, ResourceCollection(entry.Reward), ResourceChanged::Source::StarGallery, std::optional<std::string>()));
}

}  // namespace parlor
