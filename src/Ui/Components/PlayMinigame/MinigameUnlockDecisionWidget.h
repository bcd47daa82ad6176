#pragma once

#include <functional>

#include "Framework/Vantor/Views/VTWidget.h"
#include "Game/Core/MiniGameType.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
}  // namespace engine

namespace parlor {

class LevelProgressionDataProvider;
class UiButton;

struct MinigameUnlockDecisionWidgetParam {
    MiniGameType KeepGoingMinigameType = MiniGameType::TableSort;
    std::function<void()> KeepGoingAction;  // may be empty
    MiniGameType TryNewMinigameType = MiniGameType::TableSort;
    std::function<void()> TryNewAction;  // may be empty
};

// After a win that unlocked a game: keep going with the game just played, or try the new one.
// Each side's button and picture choose it; the owner decides what a choice does. While it
// prepares, the new game's scene is loaded in the background. Invisible until Play.
class MinigameUnlockDecisionWidget : public VTWidget<MinigameUnlockDecisionWidgetParam> {
public:
    using Param = MinigameUnlockDecisionWidgetParam;
    static constexpr const char* PlayTrigger = "Play";
    static constexpr float FadeInSeconds = 0.2f;

    struct Views {
        UiButton* KeepGoingButton = nullptr;
        UiButton* KeepGoingGameButton = nullptr;
        UiButton* TryNewButton = nullptr;
        UiButton* TryNewGameButton = nullptr;
        engine::Image* KeepGoingImage = nullptr;
        engine::Image* TryNewImage = nullptr;
        engine::Animator* Animator = nullptr;
        engine::CanvasGroup* CanvasGroup = nullptr;
    };
    void SetViews(const Views& views);

    void Setup(MiniGameType keepGoingMinigameType, std::function<void()> keepGoingAction, MiniGameType tryNewMinigameType,
               std::function<void()> tryNewAction);
    engine::Task<void> Prepare() override;
    void Play();

    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    UiButton* KeepGoingGameButton() const { return _keepGoingGameButton.Get(); }
    UiButton* TryNewGameButton() const { return _tryNewGameButton.Get(); }

protected:
    void Init(ContextBase& context) override;
    void OnParamsChanged() override {}

private:
    void ChooseKeepGoing();
    void ChooseTryNew();

    engine::Ref<UiButton> _keepGoingButton;
    engine::Ref<UiButton> _keepGoingGameButton;
    engine::Ref<UiButton> _tryNewButton;
    engine::Ref<UiButton> _tryNewGameButton;
    engine::Ref<engine::Image> _keepGoingImage;
    engine::Ref<engine::Image> _tryNewImage;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    LevelProgressionDataProvider* _levelProgressionDataProvider = nullptr;
};

}  // namespace parlor
