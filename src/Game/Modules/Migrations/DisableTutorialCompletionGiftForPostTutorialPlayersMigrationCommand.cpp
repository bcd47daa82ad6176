/*
 * Goes through the save's level sequences and withdraws the tutorial completion gift at the first
 * one that has passed its tutorial bundle.
 */
#include "Game/Modules/Migrations/DisableTutorialCompletionGiftForPostTutorialPlayersMigrationCommand.h"

#include "Contexts/ContextBase.h"
#include "Extensions/LevelSequenceDataExtensions.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"

namespace parlor {

void DisableTutorialCompletionGiftForPostTutorialPlayersMigrationCommand::Init(ContextBase& context) {
    MigrationCommandBase::Init(context);
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
}

void DisableTutorialCompletionGiftForPostTutorialPlayersMigrationCommand::Migrate(GameMetaModelContainer& meta) {
    for (const auto& entry : meta.LevelProgressionModel.LevelSequenceModels()) {
        const LevelSequenceData* sequence = _levelProgressionDataProvider->GetSequenceData(entry.MiniGameType);
        TutorialLevelBundleData bundle;
        if (!sequence || !LevelSequenceDataExtensions::TryGetTutorialBundleData(sequence, 0, bundle)) continue;
        // With three levels in the bundle, a CurrentLevelIndex of 2 is still inside it and is
        // passed over, while 3 means it is finished.
        if (!bundle.IsBundled() || entry.CurrentLevelIndex < bundle.TotalLevelsInBundle) continue;
        meta.LivesModel.IsTutorialCompletionGiftAvailable = false;
        // The flag belongs to the whole save, so one finished bundle settles it.
        return;
    }
}

}  // namespace parlor
