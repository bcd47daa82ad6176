/*
 * Brings a save's avatars in line with the configs in two steps: missing starting avatars are
 * added to the inventory, then an empty selection is filled with the default.
 */
#include "Game/Modules/Migrations/GrantInitialAvatarsMigrationCommand.h"

#include <vector>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Main/StartGameConfig.h"
#include "Game/Modules/PlayerProfile/AvatarGrantRules.h"
#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void GrantInitialAvatarsMigrationCommand::Init(ContextBase& context) {
    MigrationCommandBase::Init(context);
    _configService = &context.GetService<ConfigService>();
}

void GrantInitialAvatarsMigrationCommand::Migrate(GameMetaModelContainer& meta) {
    const auto* startConfig = _configService->GetConfigSingleton<StartGameConfig>();
    const auto* profileConfig = _configService->GetConfigSingleton<PlayerProfileConfig>();
    auto& inventory = meta.InventoryModel;

    // The grant needs both configs. If only the start config is missing, the selection step below
    // still runs.
    if (startConfig && profileConfig) {
        std::vector<SerializableGuid> catalog;
        for (const auto& avatar : profileConfig->Avatars)
            if (!avatar.Uuid().IsEmpty()) catalog.push_back(avatar.Uuid());
        std::vector<SerializableGuid> starting;
        for (const auto& item : startConfig->StartResources) starting.push_back(item.ResourceId());
        // Owned means an amount above zero, so an avatar held at amount 0 counts as missing.
        const auto isOwned = [&](const SerializableGuid& id) { return inventory.GetAmount(id) > 0; };
        for (const SerializableGuid& avatar : AvatarGrantRules::AvatarsToGrant(&catalog, &starting, isOwned))
            inventory.AddResource(ResourceData(avatar, 1));
    }

    auto& profile = meta.PlayerProfileModel;
    // A choice the player has made is kept, and without a default avatar the selection stays
    // empty.
    if (profile.SelectedAvatarId.IsEmpty() && profileConfig && !profileConfig->DefaultAvatar.Uuid().IsEmpty())
        profile.SelectedAvatarId = profileConfig->DefaultAvatar.Uuid();
}

}  // namespace parlor
