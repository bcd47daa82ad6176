#pragma once

#include <map>

#include "Game/Core/Managers/GameManagerBase.h"
#include "Game/Modules/Booster/BoosterDispatchService.h"
#include "Utilities/Guid.h"
#include "engine/core/Ref.h"

namespace parlor {

class BoosterDispatchService;
class ConfigService;
class IBoosterEffect;

// The game manager of the older games (table sort, column sort, closet sort, tile sort): the
// game builds its own level model, applied boosters run the game's booster effects, and the game
// asks for the verdict after every move through EvaluateWinLoseConditions.
class GameManagerLegacyBase : public GameManagerBase {
public:
    static constexpr const char* UnknownBoosterMessage = "Unknown booster type: ";
    // The board shows before the verdict on a board decided at its set-up.
    static constexpr float SetUpVerdictDelay = 0.5f;

    ~GameManagerLegacyBase() override;

    void ResolveServices() override;
    // The base's, then the booster effects are withdrawn from the dispatch and applied boosters
    // are no longer heard.
    void DeInit() override;
    // Listens to applied boosters, offers the effects to the booster dispatch, clears the
    // evaluation guard, then the base's start. A board already failed or solved then gets its
    // verdict as after a move, SetUpVerdictDelay seconds later: no tap could bring one.
    engine::Task<void> StartGame() override;
    // The play-on offer filtered by the boosters this game can apply, then the lose flow.
    void TriggerPlayOn() override;
    // The game's level model, read by the verdict.
    virtual ILevelModel* BaseLevelModel() const = 0;

    // Appends a dependant; a booster effect is registered as well.
    void AddViewDependant(IViewDependant& dependant);
    // Stores the effect under its booster; a later effect for the same booster replaces it.
    void RegisterBooster(IBoosterEffect& effect);
    // False when no effect is registered for the booster.
    bool CanApplyBooster(const BoosterConfig& config) const;
    // Runs the booster's effect between the HUD's apply and finish; an unknown booster is logged.
    void ApplyBooster(const BoosterConfig& config, const VTCommand<>::Result& result);

    // After every move: waits `delay` seconds, then a failed level goes to the play-on offer and
    // a solved one to the win. Only one evaluation runs at a time; failed counts before solved.
    engine::Task<void> EvaluateWinLoseConditions(float delay);
    bool HasInitiatedCondition() const { return _hasInitiatedCondition; }

private:
    struct RegisteredEffect {
        const parlor::BoosterConfig* Config = nullptr;
        IBoosterEffect* Effect = nullptr;
    };

    void OnBoosterApplied(const VTCommand<>::Result& result);
    engine::Task<void> ApplyBoosterAsync(const parlor::BoosterConfig& config, std::shared_ptr<const VTCommand<>::Result> result,
                                         IBoosterEffect& effect);
    BoosterFilter PlayOnBoosterFilter();
    void OfferEffectsToDispatch();
    void WithdrawEffectsFromDispatch();

    ConfigService* _configService = nullptr;
    // A global service: at shutdown it may be gone before the scene that withdraws from it.
    engine::Ref<BoosterDispatchService> _boosterDispatchService;
    std::map<Guid, RegisteredEffect> _boosterEffects;
    bool _hasInitiatedCondition = false;
    // The game the effects were offered for; none while they are not.
    std::optional<MiniGameType> _offeredFor;
    engine::Connection _commandExecuted;
};

}  // namespace parlor
