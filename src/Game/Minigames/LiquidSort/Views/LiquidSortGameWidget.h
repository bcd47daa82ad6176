#pragma once

#include <vector>

#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Core/Views/IShowAnimationView.h"
#include "Game/Core/Views/ShowAnimationTracker.h"
#include "Game/Minigames/ColumnSort/RodType.h"
#include "Game/Minigames/LiquidSort/Commands/LQSShuffleBoosterCommand.h"
#include "Game/Minigames/LiquidSort/Commands/LQSUndoCommand.h"
#include "Game/Minigames/LiquidSort/Commands/MoveBottleItemCommand.h"
#include "Game/Minigames/LiquidSort/ViewConfigs/PlatformLayoutConfig.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortBottleWidget.h"
#include "Game/Minigames/LiquidSort/Views/LiquidSortPlatformWidget.h"
#include "Schemas/GeneratedCode/GameElementTouched.h"
#include "Services/AnalyticsService/LevelClickType.h"
#include "Services/PrefabFactoryService/Prefab.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace parlor {
class IAnalyticsService;
class IPrefabFactoryService;
}  // namespace parlor

namespace parlor::liquidsort {

class LiquidSortCameraGameWidget;
class LiquidSortGameBackgroundWidget;
class LiquidSortGameManager;
class LiquidSortGameTutorialWidget;
class LiquidSortLayoutConfig;
class LiquidSortModelContainer;
class LiquidSortStarsWidget;
class LiquidSortTutorialWidget;
class LQSBoosterConfirmationWidget;

// The liquid-sort board: platform rows of bottle widgets from the level's rows, their entrance,
// taps turned into a selection and pours through the move command, and each pour's animation
// from the command's results, up to the hand-off of a win or a loss to the game manager. It
// changes no model.
class LiquidSortGameWidget : public GameWidgetBase<VoidType>, public IShowAnimationView {
public:
    // Frames between two veils one completed bottle opens, and before the win is handed over.
    static constexpr int VeilStaggerFrames = 8;
    static constexpr int WinDelayFrames = 10;
    static constexpr int EntranceStaggerFrames = 4;
    static constexpr int EntranceMoveFrames = 25;

    void Setup() { SetParams(std::make_shared<VoidType>()); }
    static engine::Task<LiquidSortGameWidget*> InstantiateSetupAsync(Prefab<LiquidSortGameWidget> prefab, IPrefabFactoryService& factory,
                                                                     engine::Vector3 globalPosition, engine::GameObject* parent);

    engine::Task<void> Prepare() override;
    engine::Task<void> WaitForShowAnimation() override { return _showAnimation.Wait(); }

    // The tap entry point of every bottle.
    void OnBottleClickHandler(LiquidSortBottleWidget& bottleWidget);
    void ClearSelection();
    bool TryGetBottleById(int index, LiquidSortBottleWidget*& bottle) const;
    // The widget showing that very model object; false for none.
    bool TryGetBottleById(const BottleModel* model, LiquidSortBottleWidget*& bottle) const;
    LiquidSortBottleWidget* SelectedBottle() const { return _selectedBottle.Get(); }
    const std::vector<engine::Ref<LiquidSortBottleWidget>>& BottleWidgets() const { return _bottleWidgets; }
    const std::vector<engine::Ref<LiquidSortPlatformWidget>>& PlatformWidgets() const { return _platformWidgets; }
    const PlatformLayoutConfig& Layout() const { return _layout; }
    // Whether the entrance has ended and taps reach the board.
    bool AcceptsTaps() const { return _clicksBound; }

    static columnsort::RodType GetBottleRodType(const BottleModel& model);
    // The board camera's width for the present rows, fitted between the HUD's bars.
    float CameraWidth() const;

    // Set by the object template.
    Prefab<LiquidSortPlatformWidget> _platformPrefab;
    Prefab<LiquidSortBottleWidget> _bottlePrefab;
    engine::Ref<LQSBoosterConfirmationWidget> _boosterConfirmationWidget;
    engine::Ref<LiquidSortCameraGameWidget> _cameraWidget;
    engine::Ref<LiquidSortGameBackgroundWidget> _backgroundWidget;
    engine::Ref<LiquidSortStarsWidget> _starsWidget;
    engine::Ref<LiquidSortGameTutorialWidget> _gameTutorialWidget;
    engine::Ref<engine::GameObject> _bottlesParent;
    float _bottleWidth = 2.5f;
    float _maxAmplitude = 0.03f;
    float _waveAmplitudeRatio = 0.6f;

protected:
    void InitInternal() override;
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override;
    void OnShow() override;
    void OnParamsChanged() override {}

private:
    engine::Task<void> PlayEntrance();
    engine::Task<void> ProceedPouring(MoveBottleItemCommand::Result result, CommandContext context, engine::Ref<LiquidSortBottleWidget> to,
                                      engine::Ref<LiquidSortBottleWidget> from);
    // The pour's animation and what it sets off (completion, veils, thaws, a revealed unit).
    void ExecuteMove(LiquidSortBottleWidget& source, LiquidSortBottleWidget& target);
    // The boosters' results: an extra bottle joins a row (a new one when its row is full), the
    // undo pours back in place, the shuffle shakes its bottle.
    engine::Task<void> AddBottleWidget(int bottleId, std::shared_ptr<BottleModel> model);
    engine::Task<void> AddBottleToRow(int row, int bottleId, std::shared_ptr<BottleModel> model);
    engine::Task<void> ApplyUndoAsync(LQSUndoCommandStatus status);
    engine::Task<void> ApplyShuffle(std::shared_ptr<const BottleModel> target, LQSShuffleBoosterCommandStatus status);
    bool CanBeSource(LiquidSortBottleWidget& bottle) const;
    // Pouring, or under a booster's animation.
    bool IsBusy(LiquidSortBottleWidget& bottle) const;
    void ReportItemClick(LiquidSortBottleWidget& bottle, LevelClickType type);
    void TrackTouch(int index, GameElementTouched::Outcome outcome);

    LiquidSortModelContainer* _modelContainer = nullptr;
    IPrefabFactoryService* _prefabFactory = nullptr;
    LiquidSortGameManager* _gameManager = nullptr;
    engine::Camera* _cameraStatic = nullptr;
    LiquidSortTutorialWidget* _tutorialWidget = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    const LiquidSortLayoutConfig* _layoutConfig = nullptr;
    float _screenAspect = 9.0f / 16.0f;
    // Bottles a booster animates (the shuffle's shake): neither source nor target meanwhile.
    std::vector<engine::Ref<LiquidSortBottleWidget>> _animatingBottles;
    engine::Vector2 _safeInsets;  // top, bottom, in canvas units

    PlatformLayoutConfig _layout;
    std::vector<engine::Ref<LiquidSortPlatformWidget>> _platformWidgets;
    std::vector<engine::Ref<LiquidSortBottleWidget>> _bottleWidgets;
    engine::Ref<LiquidSortBottleWidget> _selectedBottle;
    std::vector<engine::Connection> _clicks;
    bool _clicksBound = false;
    int _touchNumber = 0;
    ShowAnimationTracker _showAnimation;
};

}  // namespace parlor::liquidsort
