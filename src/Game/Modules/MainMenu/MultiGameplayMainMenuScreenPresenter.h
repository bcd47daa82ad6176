#pragma once

#include <memory>

#include "Game/Modules/MainMenu/MultiGameplayMainMenuScreen.h"
#include "Ui/Screens/MainMenuScreenPresenterBase.h"
#include "Ui/Components/UiButton.h"

namespace parlor {

class CommandService;
class IGameStateService;

// The main-menu screen's presenter. Each show collects the stars gained since the last one (so
// they are handed to the screen once) and sets the screen up; a play request from the grid
// starts that game's current level and changes to its state. Missing lives open the lives
// centre instead. Once a start has gone through, every later tap is ignored; a state change
// that fails ends the level again and takes taps again.
class MultiGameplayMainMenuScreenPresenter : public MainMenuScreenPresenterBase<MultiGameplayMainMenuScreen> {
public:
    // Opened through the screen stack, which hands over the view.
    explicit MultiGameplayMainMenuScreenPresenter(ContextBase& context) : MainMenuScreenPresenterBase(context) {}

    void ResolveServices() override;
    void Dispose() override;
    // The stars handed to the screen by the last show.
    std::int32_t CollectedStars() const { return _collectedStars; }

protected:
    void BindUiEvents() override;
    void ConfigureView() override;
    void ProceedPlayBtnClicked() override;

private:
    void OnLivesShopButtonClicked();
    static engine::Task<void> ChangeToGame(std::weak_ptr<bool> alive, MultiGameplayMainMenuScreenPresenter* presenter,
                                           IGameStateService* gameStates, CommandService* commands, MiniGameType game);

    CommandService* _commandService = nullptr;
    IGameStateService* _gameStateService = nullptr;
    std::int32_t _collectedStars = 0;
    UiButton::ListenerId _livesListener = 0;
    engine::Ref<UiButton> _livesButton;
    UiButton::ListenerId _coinsListener = 0;
    engine::Ref<UiButton> _coinsButton;
    // Dropped with the presenter, so a state change that ends after it knows.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace parlor
