#pragma once

#include <vector>

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/Inventory/ResourceData.h"
#include "Game/Modules/StarGallery/StarGallerySectionEntry.h"

namespace parlor {

class ConfigService;
class StarGalleryDataProvider;

struct GrantStarGalleryRewardCommandParams {
    // The stars about to be added.
    ResourceData StarResource;
    PARLOR_COMMAND_PARAMS(GrantStarGalleryRewardCommandParams, StarResource)
};

struct GrantStarGalleryRewardCommandStatus : VTCommand<>::Status {
    // The entries this addition reaches, in gallery order.
    std::vector<StarGallerySectionEntry> Rewards;
};

// Pays every star-gallery entry that an addition of stars carries the owned total up to. Run by
// the grant of Stars before the stars are stored.
class GrantStarGalleryRewardCommand final
    : public GameMetaCommand<GrantStarGalleryRewardCommandParams, GrantStarGalleryRewardCommandStatus> {
public:
    static constexpr const char* DisabledMessage = "Star gallery rewards disabled";
    static constexpr const char* NoRewardsMessage = "No rewards ot grant";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
    StarGalleryDataProvider* _starGalleryDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(GrantStarGalleryRewardCommand)

}  // namespace parlor
