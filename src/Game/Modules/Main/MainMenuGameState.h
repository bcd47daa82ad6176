#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Modules/Main/GameStateSceneBase.h"
#include "Schemas/GeneratedCode/UserIdentified.h"
#include "engine/core/Ref.h"

namespace parlor {

class PlayerProfileNameSync;

// The main-menu scene's state. It may be left for any state but itself and Boot. Each entry makes
// sure the personal-event schedule is loaded and that the player's name is given and mirrored to
// the back end; the first entry of a run also reports the player's identities with every SDK.
class MainMenuGameState final : public GameStateSceneBase {
public:
    static constexpr const char* MainMenuScene = "6594f5347105a4bf3b8bd7516c0365c5";
    // The identity report waits at most this long for the SDKs' answers.
    static constexpr double IdentityQueryTimeout = 3.0;

    // `context` is the boot scene's, through which the state finds its services.
    explicit MainMenuGameState(ContextBase& context);
    ~MainMenuGameState() override;

    GameStateType StateType() const override { return GameStateType::Main; }
    bool CanTransitionTo(GameStateType stateTo) const override {
        return stateTo != GameStateType::Main && stateTo != GameStateType::Boot;
    }

    // The identity report: the queries' answers, empty where one did not answer in time.
    engine::Task<void> SendIdentityEvent();
    static std::optional<std::vector<UserIdentified::SatoriExperiment>> BuildExperimentList(
        const std::map<std::string, std::string>& experiments);

protected:
    std::optional<MiniGameType> GameType() const override { return std::nullopt; }
    std::string SceneName() const override { return MainMenuScene; }
    engine::Task<void> OnEnter() override;

private:
    template <class T>
    T& Resolve() const;

    engine::Ref<ContextBase> _serviceContext;
    bool _identityEventSent = false;
    // Made on the first entry, kept for the run.
    std::unique_ptr<PlayerProfileNameSync> _nameSync;
};

}  // namespace parlor
