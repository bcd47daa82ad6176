/*
 * Decides whether a rating prompt may be shown and records each showing. The check passes through
 * the config, the save, the native-prompt flag, the total wins and finally the position in the
 * current mini-game, stopping at the first failure. Execution updates the same saved model that
 * the next check reads, so one showing changes the threshold for the following one.
 */
#include "Game/Modules/RateUs/ShowRateUsCommand.h"

#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Game/Modules/LevelProgression/LevelProgressionSequenceModel.h"
#include "Game/Modules/RateUs/RateUsConfig.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void ShowRateUsCommand::Init(ContextBase& context) {
    _configService = context.TryGetService<ConfigService>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    GameMetaCommand::Init(context);
}

bool ShowRateUsCommand::CanExecuteInternal(const Params&, Status& status) {
    // Without a config service or a config the feature counts as disabled, so the config can be
    // dereferenced freely below.
    const auto* config = _configService ? _configService->GetConfigSingleton<RateUsConfig>() : nullptr;
    if (!config || !config->IsEnabled) {
        status.ReasonMessage = DisabledMessage;
        return false;
    }
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const RateUsModel& model = _gameMetaModelContainer->RateUsModel;
    if (model.NativeShown) {
        status.ReasonMessage = NativeShownMessage;
        return false;
    }
    // The total is compared, not the wins since the last showing.
    const std::int32_t required = model.HasBeenShown ? config->ReShowMinLevelsWon : config->MinLevelsWon;
    // With the default thresholds of 35 and 125, a first showing at 40 wins is followed by
    // refusals up to 124. From 125 on, this test no longer holds back further showings.
    const std::int32_t won = _levelProgressionDataProvider->TotalLevelsWon();
    if (won < required) {
        status.ReasonMessage = "Total levels played " + std::to_string(won) + " < required " + std::to_string(required);
        return false;
    }
    // The mini-game last started; one without a progression has not got anywhere.
    const auto* progression = _levelProgressionDataProvider->GetMinigameProgression(
        _gameMetaModelContainer->LevelProgressionModel.CurrentlyPlayingMiniGameType);
    // The index is 0-based: with the default minimum of 7, index 6 is refused and index 7, the
    // eighth level, passes.
    if (!progression || progression->CurrentLevelIndex < config->MinLevelInProgression) {
        status.ReasonMessage = LevelIndexTooLowMessage;
        return false;
    }
    return true;
}

void ShowRateUsCommand::ExecuteInternal(const Params&, const Status&, Result&) {
    RateUsModel& model = _gameMetaModelContainer->RateUsModel;
    // Moves later checks to the re-show threshold. NativeShown is left alone, since
    // SetRateUsNativeShownCommand sets it.
    model.HasBeenShown = true;
    ++model.ShowCount;
}

}  // namespace parlor
