#pragma once

#include <string>
#include <vector>

#include "Ui/Hud/GameMenuScreenData.h"
#include "Ui/Screens/ScreenBase.h"
#include "Ui/Screens/ScreenIds.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
class TemplateRegistry;
}  // namespace engine

namespace parlor {

class AttemptsView;
class BoosterButtonWidget;
class BoosterDataProvider;
class BoosterUiEffectsWidget;
class CtcTimerWidget;
class LevelHeaderWidget;
class LevelObjectivesUiWidget;
class SafeAreaService;
class TutorialBundleLevelsProgressionView;
class UiButton;
class UiFlashViewWidget;
class UiGradientsViewWidget;

// The in-level HUD, placed in each game scene and driven by GameMenuScreenInstaller: back and
// settings buttons, level header, tutorial-bundle progress, attempts, goals bar, countdown, gradients, the
// flash of a lost attempt, the booster buttons and their overlays. It shows nothing before its
// first Configure.
class GameMenuScreen : public ScreenBase {
public:
    static constexpr const char* BackButtonId = "GameMenu.Back";
    static constexpr const char* SettingsButtonId = "GameMenu.Settings";
    static constexpr float BottomOffset = 218;
    static constexpr float TopOffset = 132;
    static constexpr float BundleTopOffset = 106;
    static constexpr float TimerTopOffset = 108;
    // The clock's top below the safe area's top: under the level header, or under the bundle's
    // progress when that shows, level with the attempts row there.
    static constexpr float TimerOy = -150;
    static constexpr float BundleTimerOy = -240;
    // Between the clock and the attempts row when both show side by side.
    static constexpr float TimerAttemptsGap = 30;

    // The HUD template with that many booster buttons (0 to 3).
    static std::string TemplateKey(int boosterButtons);
    static void RegisterTemplates(engine::TemplateRegistry& templates);

    struct Parts {
        UiButton* settingsButton = nullptr;
        UiButton* backButton = nullptr;
        LevelHeaderWidget* levelHeader = nullptr;
        engine::Canvas* canvas = nullptr;
        engine::RectTransform* safeArea = nullptr;
        TutorialBundleLevelsProgressionView* tutorialBundleLevelsProgressionView = nullptr;
        AttemptsView* attemptsView = nullptr;
        LevelObjectivesUiWidget* levelObjectivesWidget = nullptr;
        CtcTimerWidget* timerWidget = nullptr;
        UiGradientsViewWidget* gradientsView = nullptr;
        UiFlashViewWidget* flashView = nullptr;
        std::string boosterConfirmationPrefab;
        BoosterUiEffectsWidget* boosterEffects = nullptr;
        std::vector<BoosterButtonWidget*> boosterButtons;
    };
    void SetParts(const Parts& parts);

    std::string ScreenId() const override { return ScreenIds::GameMenu; }
    void ResolveServices(ContextBase& context) override;

    void Configure(const GameMenuScreenData& data);
    void EnableHomeButton(bool enabled);
    void SetHudVisible(bool visible);
    void AnimateLoseAttempt(int attemptsLeft);
    void AnimateResetAttempts(int attemptsCount);
    // Margins in canvas units the board keeps free.
    void GetOffsets(float& top, float& bottom) const;

    void Subscribe() override;
    void Unsubscribe() override;

    engine::Canvas* HudCanvas() const { return _canvas.Get(); }
    LevelHeaderWidget* LevelHeader() const { return _levelHeader.Get(); }
    TutorialBundleLevelsProgressionView* BundleView() const { return _bundleView.Get(); }
    AttemptsView* Attempts() const { return _attemptsView.Get(); }
    LevelObjectivesUiWidget* LevelObjectivesWidget() const { return _levelLevelObjectivesWidget.Get(); }
    CtcTimerWidget* TimerWidget() const { return _timerWidget.Get(); }
    UiGradientsViewWidget* Gradients() const { return _gradientsView.Get(); }
    BoosterUiEffectsWidget* BoosterEffects() const { return _boosterEffects.Get(); }
    const std::vector<engine::Ref<BoosterButtonWidget>>& BoosterButtons() const { return _boosterButtons; }
    UiButton* BackButton() const { return _backButton.Get(); }
    const std::string& BoosterConfirmationPrefab() const { return _boosterConfirmationPrefab; }
    const GameMenuScreenData& Data() const { return _gameMenuScreenData; }
    bool IsBundledLevel() const;

    engine::Signal<> OnSettingsBtnClicked;
    engine::Signal<> OnBackBtnClicked;

protected:
    void OnAwakeAdHoc() override;

private:
    static void Build(engine::GameObject& root, int boosterButtons);
    // The clock and the attempts row share one band under the header: with both shown they stand
    // side by side, centred together.
    void PlaceTimerAndAttempts();

    engine::Ref<UiButton> _settingsButton;
    engine::Ref<UiButton> _backButton;
    engine::Ref<LevelHeaderWidget> _levelHeader;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::RectTransform> _safeArea;
    engine::Ref<TutorialBundleLevelsProgressionView> _bundleView;
    engine::Ref<AttemptsView> _attemptsView;
    engine::Ref<LevelObjectivesUiWidget> _levelLevelObjectivesWidget;
    engine::Ref<CtcTimerWidget> _timerWidget;
    engine::Connection _timerShown;
    engine::Ref<UiGradientsViewWidget> _gradientsView;
    engine::Ref<UiFlashViewWidget> _flashView;
    std::string _boosterConfirmationPrefab;
    engine::Ref<BoosterUiEffectsWidget> _boosterEffects;
    std::vector<engine::Ref<BoosterButtonWidget>> _boosterButtons;
    BoosterDataProvider* _boosterDataProvider = nullptr;
    GameMenuScreenData _gameMenuScreenData;
    int _settingsListener = 0;
    int _backListener = 0;
};

}  // namespace parlor
