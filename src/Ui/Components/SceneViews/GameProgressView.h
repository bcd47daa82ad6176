#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
class Slider;
class TemplateRegistry;
class Text;
}  // namespace engine

namespace parlor {

class MetaWrqMainScreenAudioPresenter;

// The progress bar of a game's recipes or modes on the main screen, with a flying item that lands
// on the bar and the reveal of a new mode. Its callers pass the numbers.
class GameProgressView : public engine::Component {
public:
    static constexpr const char* TemplateKey = "Widgets/GameProgressView";
    static constexpr const char* NewRecipeTriggerName = "NewRecipe";
    static constexpr const char* ResetTriggerName = "Reset";
    static constexpr float AnimateSeconds = 0.25f;
    static constexpr float RevealSeconds = 55 / 60.0f;
    static constexpr float FlyDelaySeconds = 47 / 60.0f;
    static constexpr float FlySeconds = 16 / 60.0f;
    static void RegisterTemplate(engine::TemplateRegistry& templates);

    GameProgressView() { _receivesUpdates = false; }

    void Configure(MetaWrqMainScreenAudioPresenter* audioPresenter) { _metaWrqMainScreenAudioPresenter = audioPresenter; }
    // With game modes off only the completed count shows and the bar is full.
    void EnableGameModes(bool isEnabled);
    void SetProgressText(int completed, int total);
    void SetProgress(int completed, int total);
    void SetAnimateTo(float value) { _animateTo = value; }
    void ActivateParticles();
    void EnableProgressParticles(bool enabled);
    // Moves the bar to the pending target once, then clears it; nothing without one.
    engine::Task<void> AnimateProgressChange();
    void ResetModeCards(bool allRecipesCollected);
    engine::Task<void> AnimateNewModeRevealed();
    // The flying item takes the hat's place, size and turn.
    void ConfigureHat(const engine::RectTransform& hat);
    engine::Task<void> AnimateItemFlyToGameProgress(int rewardsCount, int rewardsTotal);

    engine::Slider* ProgressBar() const { return _progressBar.Get(); }
    engine::Text* ProgressBarText() const { return _progressBarText.Get(); }
    bool IsFillShown() const;
    engine::RectTransform* RecipyFlyFrom() const { return _recipyFlyFrom.Get(); }

    float _minProgress = 0.1f;
    engine::Ref<engine::GameObject> _gameModesContainer;
    engine::Ref<engine::RectTransform> _flyToPoint;
    engine::Ref<engine::RectTransform> _flyingItem;
    engine::Ref<engine::Animator> _flyingItemAnimator;
    engine::Ref<engine::Slider> _progressBar;
    engine::Ref<engine::RectTransform> _progressFill;
    engine::Ref<engine::Text> _progressBarText;
    engine::Ref<engine::GameObject> _particles;
    engine::Ref<engine::GameObject> _particlesProgress;
    engine::Ref<engine::RectTransform> _recipyFlyFrom;

private:
    void SetFillShown(bool shown);

    float _animateTo = -1;
    bool _hideProgress = false;
    MetaWrqMainScreenAudioPresenter* _metaWrqMainScreenAudioPresenter = nullptr;
    engine::Tween _progressTween;
};

}  // namespace parlor
