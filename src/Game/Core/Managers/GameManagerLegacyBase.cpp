/*
 * Runs the verdicts and boosters of the older games on top of the base manager. Effects are
 * registered first, because a start offers the dispatch one check for each effect known at that
 * moment. An executed booster command comes back through the command signal, is resolved to its
 * config and runs the matching effect between two HUD calls. Moves take the other path: the
 * evaluation reads the level model and leads to the win or the play-on offer, with one flag
 * keeping evaluations from overlapping.
 */
#include "Game/Core/Managers/GameManagerLegacyBase.h"

#include <exception>
#include <utility>

#include "Contexts/ContextBase.h"
#include "Game/Core/ILevelModel.h"
#include "Game/Core/IViewDependant.h"
#include "Game/Core/Managers/IBoosterEffect.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Services/CommandService/CommandService.h"
#include "Services/ConfigService/ConfigService.h"
#include "Ui/Hud/GameMenuScreenPresenter.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/Awaitables.h"

namespace parlor {

// The dispatch holds callbacks with raw effect pointers, so they are withdrawn here too; after a
// DeInit this finds nothing left to withdraw.
GameManagerLegacyBase::~GameManagerLegacyBase() { WithdrawEffectsFromDispatch(); }

void GameManagerLegacyBase::ResolveServices() {
    GameManagerBase::ResolveServices();
    _configService = Context->TryGetService<ConfigService>();
    _boosterDispatchService = Context->TryGetService<BoosterDispatchService>();
}

void GameManagerLegacyBase::DeInit() {
    GameManagerBase::DeInit();
    WithdrawEffectsFromDispatch();
    _commandExecuted = {};
}

engine::Task<void> GameManagerLegacyBase::StartGame() {
    _commandExecuted = CommandService->CommandExecuted.Connect(
        [this](const VTCommand<>::Result& result, const CommandContext&) { OnBoosterApplied(result); });
    OfferEffectsToDispatch();
    // A decided level leaves the flag set, so without this reset a replay would never get a
    // verdict.
    _hasInitiatedCondition = false;
    co_await GameManagerBase::StartGame();
    // Only a decided board: an evaluation pending on an open one would swallow the first move's.
    ILevelModel* model = BaseLevelModel();
    // Not awaited, so the start completes without waiting for the delay or the player's answer to
    // an offer.
    if (model && (model->IsLevelFailed() || model->IsLevelSolved())) EvaluateWinLoseConditions(SetUpVerdictDelay).Forget();
}

void GameManagerLegacyBase::TriggerPlayOn() { ProceedLose(MiniGameFailReason::OutOfAttempts, PlayOnBoosterFilter()).Forget(); }

void GameManagerLegacyBase::AddViewDependant(IViewDependant& dependant) {
    GameManagerBase::AddViewDependant(dependant);
    // The two interfaces are unrelated, so this finds an effect only when the same object
    // implements both.
    if (auto* effect = dynamic_cast<IBoosterEffect*>(&dependant)) RegisterBooster(*effect);
}

void GameManagerLegacyBase::RegisterBooster(IBoosterEffect& effect) {
    const parlor::BoosterConfig* config = effect.BoosterConfig().Get(_configService);
    if (!config) {
        ELog::LogError("[GameManagerLegacyBase] A booster effect names no loaded booster: " +
                       effect.BoosterConfig().Id().ToString('N'));
        return;
    }
    // Keyed by the id of the resolved config; both pointers are non-owning, so the effect must
    // outlive its entry.
    _boosterEffects[config->Id()] = RegisteredEffect{config, &effect};
}

bool GameManagerLegacyBase::CanApplyBooster(const BoosterConfig& config) const {
    auto found = _boosterEffects.find(config.Id());
    return found != _boosterEffects.end() && found->second.Effect->CanApply();
}

void GameManagerLegacyBase::OnBoosterApplied(const VTCommand<>::Result& result) {
    // The signal delivers the results of other commands as well; the cast lets only applied
    // boosters through.
    const auto* applied = dynamic_cast<const ApplyBoosterCommand::Result*>(&result);
    if (!applied) return;
    const auto* config = _configService ? _configService->GetConfig<BoosterConfig>(applied->Params.Config) : nullptr;
    if (!config) {
        ELog::LogError(std::string(UnknownBoosterMessage) + applied->Params.Config.Value().ToString('N'));
        return;
    }
    ApplyBooster(*config, result);
}

void GameManagerLegacyBase::ApplyBooster(const BoosterConfig& config, const VTCommand<>::Result& result) {
    auto found = _boosterEffects.find(config.Id());
    if (found == _boosterEffects.end()) {
        ELog::LogError(std::string(UnknownBoosterMessage) + config.Name());
        return;
    }
    // The listener's result lives only as long as the listener phase; the effect runs longer.
    std::shared_ptr<const VTCommand<>::Result> kept;
    // The copy keeps the concrete type, parameters included; a result of another type is replaced
    // by an empty one.
    if (const auto* applied = dynamic_cast<const ApplyBoosterCommand::Result*>(&result))
        kept = std::make_shared<ApplyBoosterCommand::Result>(*applied);
    else
        kept = std::make_shared<VTCommand<>::Result>();
    ApplyBoosterAsync(config, std::move(kept), *found->second.Effect).Forget();
}

// Config and effect are held by reference across the waits, so both must live until the HUD's
// finish is done; only the result is kept alive here.
engine::Task<void> GameManagerLegacyBase::ApplyBoosterAsync(const parlor::BoosterConfig& config,
                                                            std::shared_ptr<const VTCommand<>::Result> result,
                                                            IBoosterEffect& effect) {
    GameMenuScreenPresenter* hud = _menuPresenter;
    co_await hud->ApplyBooster(config, *result, true);
    // A catch block cannot contain co_await, so the exception is stored and rethrown once the HUD
    // has finished.
    std::exception_ptr failure;
    try {
        co_await effect.ApplyAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    // Released on every way out: an effect that failed must not leave the HUD's boosters locked.
    co_await hud->FinishBooster(config, true);
    if (failure) std::rethrow_exception(failure);
}

GameManagerBase::BoosterFilter GameManagerLegacyBase::PlayOnBoosterFilter() {
    // An entry without a booster passes; one with a booster needs a registered effect that can
    // apply when the filter is asked.
    return [this](const BoosterConfig* booster) { return !booster || CanApplyBooster(*booster); };
}

engine::Task<void> GameManagerLegacyBase::EvaluateWinLoseConditions(float delay) {
    // A move changed the board, which no command did: what a booster could do now is asked afresh.
    if (CommandService) CommandService->InvalidateCommandStatuses();
    // A move made during the wait is still covered, as the board is read afterwards: with a delay
    // of 0.5, a call at 0.3 returns here and the first one judges both moves at 0.5.
    if (_hasInitiatedCondition) co_return;
    _hasInitiatedCondition = true;
    bool decided = false;
    std::exception_ptr failure;
    try {
        if (delay > 0) co_await engine::Delay(delay);
        ILevelModel* model = BaseLevelModel();
        if (model && model->IsLevelFailed()) {
            // True means the level is lost and keeps the flag set; false means the player plays
            // on, so the flag is cleared and later moves are judged again.
            decided = co_await ProceedLose(MiniGameFailReason::OutOfAttempts, PlayOnBoosterFilter());
        } else if (model && model->IsLevelSolved()) {
            TriggerWin();
            decided = true;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Released on every way out but a decided level: a failed evaluation must not stop the
    // next move from being evaluated.
    if (!decided) _hasInitiatedCondition = false;
    if (failure) std::rethrow_exception(failure);
}

void GameManagerLegacyBase::OfferEffectsToDispatch() {
    BoosterDispatchService* dispatch = _boosterDispatchService.Get();
    if (!dispatch) return;
    // Clears the previous offer under the game it was made for before the current game is read.
    WithdrawEffectsFromDispatch();
    const MiniGameType game = Minigame();
    for (const auto& [id, registered] : _boosterEffects) {
        IBoosterEffect* effect = registered.Effect;
        // The callback outlives this loop, so it captures the effect pointer by value and asks
        // about the board at the time of the call.
        dispatch->RegisterEffect(game, id, [effect](const BoosterGameCommandArgs&, std::string& reason) {
            if (effect->CanApply()) return true;
            reason = "it would change nothing on the board";
            return false;
        });
    }
    _offeredFor = game;
    if (CommandService) CommandService->InvalidateCommandStatuses();
}

void GameManagerLegacyBase::WithdrawEffectsFromDispatch() {
    BoosterDispatchService* dispatch = _boosterDispatchService.Get();
    // Uses the remembered game rather than the current one, so the keys match those of the
    // registration; a second call does nothing.
    if (dispatch && _offeredFor)
        for (const auto& [id, registered] : _boosterEffects) dispatch->UnregisterEffect(*_offeredFor, id);
    _offeredFor.reset();
}

}  // namespace parlor
