#pragma once

#include "Game/Core/Views/GameWidgetBase.h"
#include "Game/Minigames/TripleMatch/Commands/TRMCollectItemCommand.h"
#include "Game/Minigames/TripleMatch/Commands/TRMShuffleBoosterCommand.h"
#include "Game/Minigames/TripleMatch/Views/ITRMItemCollector.h"
#include "Game/Minigames/TripleMatch/Views/TRMPileFit.h"
#include "Game/Modules/PlayOn/MiniGameFailReason.h"
#include "Utilities/InterfaceRef.h"
#include "Vantor/VoidType.h"
#include "engine/core/Ref.h"

namespace parlor {
class IHapticsService;
}

namespace parlor::triplematch {

class ITRMHintWidget;
class ITRMTimerWidget;
class ITRMTutorialWidget;
class TRMCameraManager;
class TRMConfig;
class TRMFieldCamera;
class TRMGameFieldItemWidget;
class TRMGameFieldItemsWidget;
class TRMGameFieldWidget;
class TRMGameManager;
class TRMLevelObjectivesWidget;
class TRMModelContainer;
class TRMSfxWidget;
class TRMTouchWidget;
class TRMTrayWidget;
class TRMTutorialWidget;

// The root widget of a triple-match level: it wires the field, touch, tray, objectives, timer,
// hint, tutorial and sound widgets, fits the cameras to the field, turns a released tap into the
// collect command and plays what the level's commands did, up to starting the lose or the win
// flow on the game manager. It never changes the level itself.
class TRMGameWidget : public GameWidgetBase<VoidType>, public ITRMItemCollector {
public:
    static constexpr int DefaultWinDelayInFrames = 10;
    static constexpr int DefaultWinTutorialDelayInFrames = 45;

    void Setup() { SetParams(std::make_shared<VoidType>()); }

    // The tap's collect: only when the command can run and the tray shows room for one more.
    void TryCollectItem(ITRMFieldItem& item) override;

    TRMGameFieldWidget* GameFieldWidget() const { return _gameFieldWidget.Get(); }
    TRMTrayWidget* TrayWidget() const { return _trayWidget.Get(); }
    TRMTouchWidget* TouchWidget() const { return _touchWidget.Get(); }
    TRMLevelObjectivesWidget* LevelObjectivesWidget() const { return _levelObjectivesWidget.Get(); }
    ITRMTimerWidget* GameTimerWidget() const { return _gameTimerWidget.Get(); }
    ITRMHintWidget* HintWidget() const { return _hintWidget.Get(); }
    ITRMTutorialWidget* GameTutorialWidget() const { return _gameTutorialWidget.Get(); }

    // The camera size that shows a field `fieldWidth` wide within the side margins: the largest
    // of the configured size, that fit and the minimum, but never below `current`.
    static float FitCameraSize(float current, float configured, float fieldWidth, float aspect, float marginSides, float minCameraSize);

    // The tray's slot spacing on a camera `cameraWidth` wide: the designed one, or narrower so
    // that the slots fit between the side margins.
    static float TraySlotSpacing(float cameraWidth, float marginSides, int slots, float designed);

    // Set by the object template.
    engine::Ref<TRMGameFieldWidget> _gameFieldWidget;
    engine::Ref<TRMTouchWidget> _touchWidget;
    InterfaceRef<ITRMTimerWidget> _gameTimerWidget;
    engine::Ref<TRMTrayWidget> _trayWidget;
    engine::Ref<TRMLevelObjectivesWidget> _levelObjectivesWidget;
    InterfaceRef<ITRMHintWidget> _hintWidget;
    InterfaceRef<ITRMTutorialWidget> _gameTutorialWidget;
    engine::Ref<TRMSfxWidget> _sfxWidget;
    int _winTutorialDelayInFrames = DefaultWinTutorialDelayInFrames;
    int _winDelayInFrames = DefaultWinDelayInFrames;

protected:
    void InitInternal() override;
    void InitializeResultHandlers(CommandResultDispatcher& dispatcher) override;
    void OnShow() override;
    void OnParamsChanged() override {}

private:
    // How long the pile may fall before it is watched for rest, how long that may take at most,
    // the speed under which an item rests, and the frames the camera takes to frame it.
    static constexpr double PileFallSeconds = 0.3;
    static constexpr double PileSettleSeconds = 1.5;
    static constexpr double PileLastSettleSeconds = 3;
    static constexpr float PileRestSpeed = 0.1f;
    static constexpr int PileFrameFrames = 18;

    void AdjustCameraOrthoSize(const TRMConfig& config);
    // Once the pile rests, the camera zooms out and rises as far as it needs to show it between
    // the HUD and the tray.
    engine::Task<void> FramePileAsync();
    engine::Task<void> FramePile(engine::CancellationToken token);
    void ApplyFieldCamera(float size, float lift);
    TRMGameFieldItemsWidget* PileItems() const;
    bool PlayerHasTaken() const;
    void FitTray(TRMTrayWidget& tray, const TRMConfig& config);
    void OnItemCollected(const TRMCollectItemCommand::Result& result, const CommandContext& context);
    engine::Task<void> ProceedItemCollected(engine::Ref<TRMGameFieldItemWidget> widget, TRMCollectItemCommand::Result result,
                                            CommandContext context);
    engine::Task<void> ProceedPlayOnClear();
    engine::Task<void> ApplyShuffleAsync(TRMShuffleBoosterCommand::Result result);
    void ProceedLose(MiniGameFailReason reason);

    TRMModelContainer* _modelContainer = nullptr;
    TRMGameManager* _gameManager = nullptr;
    TRMCameraManager* _cameraManager = nullptr;
    IHapticsService* _hapticsService = nullptr;
    engine::Ref<TRMTutorialWidget> _tutorialWidget;
    TRMFieldCamera* _fieldCamera = nullptr;
    TRMPileFit::Screen _pileScreen;
    float _trayBottomOffset = 0;
    std::size_t _spawnedItems = 0;
};

}  // namespace parlor::triplematch
