#pragma once

#include <string>

#include "Game/Core/MiniGameType.h"
#include "Services/UiManagerService/UiScreen.h"
#include "Ui/Components/UiButton.h"
#include "Ui/Screens/ScreenIds.h"
#include "Vantor/VTSpriteReference.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class GameObject;
class Image;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class LevelProgressionDataProvider;
class MasteryDataProvider;
class PlayMinigameLevelButtonWidget;
class TutorialView;

// A mini-game's next level before it starts: its picture, "Level <n>", its mastery badge, the
// play button ("PlayLevelButton") and the close button ("StartMinigamePopUp.Secondary"), with a
// line warning that starting loses a life when asked. A player who has never won a level gets a
// cut-out around the play button and a hand on it.
class StartMinigamePopUpView : public UiScreen {
public:
    static constexpr const char* TemplateKey = "Screens/StartMinigamePopUp";
    // The cut-out is this much larger than the play button, about the same centre.
    static constexpr float CutoutScale = 1.03f;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    std::string ScreenId() const override { return ScreenIds::StartMinigamePopUp; }
    void ResolveServices(ContextBase& context) override;
    void Show(std::optional<WindowOptions> options = std::nullopt, WindowCallbacks callbacks = {}) override;

    void Configure(int levelIndex, const VTSpriteReference& gameSprite, bool showLoseLife, MiniGameType miniGameType);
    void UpdateMasteryBadge(MiniGameType miniGameType);

    void Subscribe() override;
    void Unsubscribe() override;

    engine::Text* LevelTitleText() const { return _levelTitleText.Get(); }
    engine::Image* MasteryBadgeImage() const { return _masteryBadgeImage.Get(); }
    engine::GameObject* LoseLifeText() const { return _loseLifeText.Get(); }
    TutorialView* Tutorial() const { return _tutorialView.Get(); }
    PlayMinigameLevelButtonWidget* PlayButton() const { return _playBtn.Get(); }
    UiButton* CloseButton() const { return _closeBtn.Get(); }

    engine::Signal<> CloseBtnClicked;
    engine::Signal<> PlayBtnClicked;

private:
    void ShowFirstPlayTutorial();

    engine::Ref<UiButton> _closeBtn;
    engine::Ref<PlayMinigameLevelButtonWidget> _playBtn;
    engine::Ref<engine::Text> _levelTitleText;
    engine::Ref<engine::Image> _gameImage;
    engine::Ref<engine::Image> _masteryBadgeImage;
    engine::Ref<TutorialView> _tutorialView;
    engine::Ref<engine::GameObject> _loseLifeText;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
    MasteryDataProvider* _masteryDataProvider = nullptr;
    UiButton::ListenerId _closeListener = 0;
    engine::Connection _playClicked;
};

}  // namespace parlor
